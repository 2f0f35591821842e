// @vitest-environment jsdom
import { render } from "@testing-library/react";
import { act, Profiler } from "react";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { Clock, formatClock } from "./Clock";

const START = new Date(2026, 11, 17, 9, 5, 58);

beforeEach(() => {
  vi.useFakeTimers();
  vi.setSystemTime(START);
});
afterEach(() => vi.useRealTimers());

describe("Clock", () => {
  it("shows the time from its first frame and follows each second without rendering again", () => {
    const onRender = vi.fn();
    const { container } = render(
      <Profiler id="clock" onRender={onRender}>
        <Clock />
      </Profiler>,
    );
    const time = container.querySelector("time")!;
    expect(time.textContent).toBe(formatClock(START));
    expect(onRender).toHaveBeenCalledTimes(1);

    act(() => vi.advanceTimersByTime(3_000));
    const later = new Date(START.getTime() + 3_000);
    expect(time.textContent).toBe(formatClock(later));
    expect(time.dateTime).toBe(later.toISOString());
    expect(onRender).toHaveBeenCalledTimes(1);
  });

  it.each(["en-US", "de-DE", "ja-JP", undefined])("%s: writes the time as toLocaleTimeString does", (locale) => {
    const options = { hour: "2-digit", minute: "2-digit", second: "2-digit" } as const;
    expect(formatClock(START, locale)).toBe(START.toLocaleTimeString(locale, options));
  });

  it("stops ticking once removed", () => {
    const { unmount } = render(<Clock />);
    unmount();
    expect(vi.getTimerCount()).toBe(0);
  });
});
