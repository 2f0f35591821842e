// @vitest-environment jsdom
import { act, cleanup, fireEvent, render, screen } from "@testing-library/react";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { dismissToast, showToast, type ToastType } from "../notifications/messages";
import { installMemoryStore } from "../shell/testSupport";
import { bindRootRecords } from "../store/rootRecords";
import { Toast } from "./Toast";

function touch(element: Element, type: "touchStart" | "touchMove" | "touchEnd", clientY?: number) {
  fireEvent[type](element, { touches: clientY === undefined ? [] : [{ clientY }] });
}

describe("Toast", () => {
  beforeEach(async () => {
    vi.useFakeTimers();
    await installMemoryStore();
    bindRootRecords();
  });
  afterEach(() => {
    act(() => dismissToast());
    cleanup();
    vi.useRealTimers();
  });

  it.each<[ToastType, string, string]>([
    ["success", "lucide-circle-check", "text-green-400"],
    ["error", "lucide-circle-x", "text-red-400"],
    ["info", "lucide-circle-x", "text-red-400"],
  ])("shows a %s message with its icon", (type, iconClass, colour) => {
    render(<Toast />);
    act(() => showToast("Saved the day", type));
    const toast = screen.getByRole("status");
    expect(toast.textContent).toBe("Saved the day");
    const icon = toast.querySelector("svg")!;
    expect(icon.classList.contains(iconClass)).toBe(true);
    expect(icon.classList.contains(colour)).toBe(true);
  });

  it("slides away after 3 s", () => {
    render(<Toast />);
    act(() => showToast("Saved", "success"));
    const toast = screen.getByRole("status");
    expect(toast.style.opacity).toBe("1");
    act(() => vi.advanceTimersByTime(3_000));
    expect(toast.style.opacity).toBe("0");
    expect(toast.style.transform).toBe("translate(-50%, -150%)");
  });

  it.each([
    ["dismissed beyond 40 % of its height", 30, "0"],
    ["returns when released earlier", 80, "1"],
  ])("a swipe up is %s", (_case, releaseY, opacityAfter) => {
    render(<Toast />);
    act(() => showToast("Swipe me", "success"));
    const toast = screen.getByRole("status");
    Object.defineProperty(toast, "offsetHeight", { value: 100 });
    touch(toast, "touchStart", 100);
    touch(toast, "touchMove", releaseY);
    expect(toast.style.transform).toBe(`translate(-50%, ${releaseY - 100}px)`);
    expect(Number(toast.style.opacity)).toBeCloseTo(1 - (100 - releaseY) / 100);
    touch(toast, "touchEnd");
    expect(toast.style.opacity).toBe(opacityAfter);
  });

  it("offers its action for 8 s; a click runs it once and hides the toast", () => {
    const undo = vi.fn();
    render(<Toast />);
    act(() => showToast("Data imported", "success", { label: "Undo", run: undo }));
    const toast = screen.getByRole("status");
    act(() => vi.advanceTimersByTime(7_900));
    expect(toast.style.opacity).toBe("1");
    fireEvent.click(screen.getByRole("button", { name: "Undo" }));
    expect(undo).toHaveBeenCalledTimes(1);
    expect(toast.style.opacity).toBe("0");
    // Hidden, the button is gone, so nothing can run it again.
    expect(screen.queryByRole("button", { name: "Undo", hidden: true })).toBeNull();
  });

  it("drops the action of an earlier toast", () => {
    render(<Toast />);
    act(() => showToast("Data imported", "success", { label: "Undo", run: vi.fn() }));
    act(() => showToast("Saved the day", "success"));
    expect(screen.queryByRole("button", { name: "Undo" })).toBeNull();
    act(() => vi.advanceTimersByTime(3_000));
    expect(screen.getByRole("status", { hidden: true }).style.opacity).toBe("0");
  });

  it("marks itself as outside the custom context menu", () => {
    render(<Toast />);
    expect(screen.getByRole("status", { hidden: true }).getAttribute("data-no-context")).toBe("true");
  });
});
