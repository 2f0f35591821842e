// @vitest-environment jsdom
import { cleanup, fireEvent, render, screen } from "@testing-library/react";
import { afterEach, describe, expect, it, vi } from "vitest";
import { Modal, type ModalSize } from "./Modal";

describe("Modal", () => {
  afterEach(cleanup);

  it("draws nothing while closed", () => {
    render(<Modal isOpen={false} onClose={() => {}} title="Hidden">body</Modal>);
    expect(screen.queryByRole("dialog")).toBeNull();
    expect(document.body.textContent).toBe("");
  });

  it("shows the title, the header actions and the content", () => {
    render(
      <Modal isOpen onClose={() => {}} title="Timer" headerActions={<button type="button">Reset</button>}>
        <p>content</p>
      </Modal>,
    );
    const dialog = screen.getByRole("dialog", { name: "Timer" });
    const buttons = Array.from(dialog.querySelectorAll("header button")).map((b) => b.textContent || b.getAttribute("aria-label"));
    expect(buttons).toEqual(["Reset", "Close"]);
    expect(dialog.textContent).toContain("content");
  });

  it("closes on Escape and on the close button, not on the backdrop", () => {
    const onClose = vi.fn();
    render(<Modal isOpen onClose={onClose} title="Window" />);
    const backdrop = screen.getByRole("dialog").parentElement!;
    expect(backdrop.getAttribute("data-no-context")).toBe("true");
    fireEvent.click(backdrop);
    expect(onClose).not.toHaveBeenCalled();
    fireEvent.keyDown(document, { key: "Escape" });
    expect(onClose).toHaveBeenCalledTimes(1);
    fireEvent.click(screen.getByRole("button", { name: "Close" }));
    expect(onClose).toHaveBeenCalledTimes(2);
  });

  it("stops listening for Escape once closed", () => {
    const onClose = vi.fn();
    const { rerender } = render(<Modal isOpen onClose={onClose} title="Window" />);
    rerender(<Modal isOpen={false} onClose={onClose} title="Window" />);
    fireEvent.keyDown(document, { key: "Escape" });
    expect(onClose).not.toHaveBeenCalled();
  });

  it("closes only the window opened last on Escape, then the one beneath it", () => {
    const closeOuter = vi.fn();
    const closeInner = vi.fn();
    const nested = (innerOpen: boolean) => (
      <Modal isOpen onClose={closeOuter} title="Details">
        <Modal isOpen={innerOpen} onClose={closeInner} title="Explanation" />
      </Modal>
    );
    const { rerender } = render(nested(false));
    rerender(nested(true));
    fireEvent.keyDown(document, { key: "Escape" });
    expect([closeOuter.mock.calls.length, closeInner.mock.calls.length]).toEqual([0, 1]);
    rerender(nested(false));
    fireEvent.keyDown(document, { key: "Escape" });
    expect([closeOuter.mock.calls.length, closeInner.mock.calls.length]).toEqual([1, 1]);
  });

  it.each<[ModalSize | undefined, string]>([
    [undefined, "max-w-md"],
    ["sm", "max-w-sm"],
    ["2xl", "max-w-2xl"],
    ["3xl", "max-w-3xl"],
  ])("size %s gives a %s panel", (size, widthClass) => {
    render(<Modal isOpen onClose={() => {}} title="Sized" size={size} />);
    expect(screen.getByRole("dialog").classList.contains(widthClass)).toBe(true);
  });
});
