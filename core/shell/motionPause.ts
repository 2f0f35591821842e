// Pauses every animation of the document while nobody is looking at it: at once when the
// window is hidden or minimised, and after a while without focus (a window left open beside
// other work). The stylesheet pauses all animations while <html> carries data-motion="paused".

export const UNFOCUSED_PAUSE_MS = 30_000;

export interface MotionWatchTargets {
  document: Document;
  window: Window;
}

export function watchMotion({ document, window }: MotionWatchTargets = globalThis, unfocusedMs = UNFOCUSED_PAUSE_MS): () => void {
  const root = document.documentElement;
  let isUnfocusedLong = false;
  let unfocusedTimer: ReturnType<typeof setTimeout> | null = null;

  const apply = () => {
    if (document.visibilityState === "hidden" || isUnfocusedLong) root.dataset.motion = "paused";
    else delete root.dataset.motion;
  };
  const stopWaiting = () => {
    if (unfocusedTimer !== null) clearTimeout(unfocusedTimer);
    unfocusedTimer = null;
  };
  const onBlur = () => {
    stopWaiting();
    unfocusedTimer = setTimeout(() => {
      unfocusedTimer = null;
      isUnfocusedLong = true;
      apply();
    }, unfocusedMs);
  };
  const onFocus = () => {
    stopWaiting();
    isUnfocusedLong = false;
    apply();
  };

  document.addEventListener("visibilitychange", apply);
  window.addEventListener("blur", onBlur);
  window.addEventListener("focus", onFocus);
  // Only a real loss of focus counts: a window started in the background, or driven by a
  // test without ever being focused, keeps its motion until it is hidden.
  apply();
  return () => {
    stopWaiting();
    document.removeEventListener("visibilitychange", apply);
    window.removeEventListener("blur", onBlur);
    window.removeEventListener("focus", onFocus);
    delete root.dataset.motion;
  };
}
