import { useEffect, useLayoutEffect, useRef, type RefObject } from "react";

// Opens each view at the top of the scrolling container. Writing scrollTop forces a
// layout in the middle of the commit, so it is written only when the container was
// scrolled away from its top since the last reset.
export function useScrollReset(container: RefObject<HTMLElement | null>, key: string): void {
  const isScrolled = useRef(false);
  useEffect(() => {
    const element = container.current;
    if (!element) return;
    const onScroll = () => {
      isScrolled.current = element.scrollTop > 0;
    };
    element.addEventListener("scroll", onScroll, { passive: true });
    return () => element.removeEventListener("scroll", onScroll);
  }, [container]);
  useLayoutEffect(() => {
    if (!isScrolled.current || !container.current) return;
    isScrolled.current = false;
    container.current.scrollTop = 0;
  }, [container, key]);
}
