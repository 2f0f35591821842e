export interface Point {
  x: number;
  y: number;
}

export interface Size {
  width: number;
  height: number;
}

export const EDGE_MARGIN = 5;

// The menu opens at the pointer and is pushed back inside the window when it would
// pass the right or bottom edge, but never above or left of the margin.
export function placeContextMenu(pointer: Point, menu: Size, viewport: Size): { left: number; top: number } {
  let left = pointer.x;
  let top = pointer.y;
  if (left + menu.width > viewport.width) left = viewport.width - menu.width - EDGE_MARGIN;
  if (top + menu.height > viewport.height) top = viewport.height - menu.height - EDGE_MARGIN;
  return { left: Math.max(left, EDGE_MARGIN), top: Math.max(top, EDGE_MARGIN) };
}
