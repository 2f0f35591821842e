import { useSyncExternalStore } from "react";

export const WIDE_WINDOW_PX = 768;

function subscribe(onChange: () => void): () => void {
  window.addEventListener("resize", onChange);
  return () => window.removeEventListener("resize", onChange);
}

const width = () => window.innerWidth;

// The window's width, followed on every resize.
export function useWindowWidth(): number {
  return useSyncExternalStore(subscribe, width, width);
}
