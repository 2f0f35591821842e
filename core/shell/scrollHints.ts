export interface ScrollMetrics {
  scrollTop: number;
  scrollHeight: number;
  clientHeight: number;
}

export interface ScrollHints {
  up: boolean;
  down: boolean;
}

// The one-pixel allowance absorbs fractional scroll offsets at the very bottom.
export function scrollHints({ scrollTop, scrollHeight, clientHeight }: ScrollMetrics): ScrollHints {
  const overflows = scrollHeight > clientHeight;
  const atBottom = scrollHeight - scrollTop <= clientHeight + 1;
  return { up: scrollTop > 0, down: overflows && !atBottom };
}
