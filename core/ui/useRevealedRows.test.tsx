// @vitest-environment jsdom
import { act, cleanup, render, screen } from "@testing-library/react";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { useRevealedRows } from "./useRevealedRows";

// Stands in for the browser's watcher: the test says when the end of the list comes into sight.
let watchers: Array<(entries: Array<{ isIntersecting: boolean }>) => void> = [];
class FakeIntersectionObserver {
  constructor(private readonly callback: (entries: Array<{ isIntersecting: boolean }>) => void) {}
  observe() {
    watchers.push(this.callback);
  }
  disconnect() {
    watchers = watchers.filter((watcher) => watcher !== this.callback);
  }
}

function Rows({ total, filter }: { total: number; filter: string }) {
  const revealed = useRevealedRows(total, filter);
  return (
    <ul aria-label="rows">
      {Array.from({ length: revealed.shown }, (_, index) => <li key={index}>row</li>)}
      {revealed.hasMore && <li ref={revealed.endRef}>end</li>}
    </ul>
  );
}

const rowCount = () => screen.getAllByText("row").length;
const endComesIntoSight = () => act(() => watchers.forEach((watcher) => watcher([{ isIntersecting: true }])));

describe("useRevealedRows", () => {
  beforeEach(() => {
    watchers = [];
    vi.stubGlobal("IntersectionObserver", FakeIntersectionObserver);
  });
  afterEach(() => {
    cleanup();
    vi.unstubAllGlobals();
  });

  it("draws a screenful, more as the end comes into sight, and starts again for a new filter", () => {
    const { rerender } = render(<Rows total={100} filter="all" />);
    expect(rowCount()).toBe(24);
    endComesIntoSight();
    expect(rowCount()).toBe(48);
    rerender(<Rows total={100} filter="vegan" />);
    expect(rowCount()).toBe(24);
  });

  it("stops at the last row and stops watching", () => {
    render(<Rows total={30} filter="all" />);
    endComesIntoSight();
    expect(rowCount()).toBe(30);
    expect(screen.queryByText("end")).toBeNull();
    expect(watchers).toHaveLength(0);
  });

  it("draws every row where scrolling cannot be watched", () => {
    vi.unstubAllGlobals();
    vi.stubGlobal("IntersectionObserver", undefined);
    render(<Rows total={100} filter="all" />);
    expect(rowCount()).toBe(100);
  });
});
