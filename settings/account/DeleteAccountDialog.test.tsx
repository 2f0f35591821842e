// @vitest-environment jsdom
import { cleanup, fireEvent, render, screen } from "@testing-library/react";
import { afterEach, describe, expect, it, vi } from "vitest";
import { DeleteAccountDialog } from "./DeleteAccountDialog";

const field = () => screen.getByRole("textbox", { name: "Confirmation" }) as HTMLInputElement;
const deleteButton = () => screen.getByRole("button", { name: "Delete" }) as HTMLButtonElement;

function renderDialog(isOpen = true) {
  const props = { onClose: vi.fn(), onAccountDelete: vi.fn() };
  const view = render(<DeleteAccountDialog isOpen={isOpen} {...props} />);
  return { ...props, setOpen: (open: boolean) => view.rerender(<DeleteAccountDialog isOpen={open} {...props} />) };
}

describe("DeleteAccountDialog", () => {
  afterEach(cleanup);

  it.each([
    ["", false],
    ["delete", false],
    ["DELETE ", false],
    [" DELETE", false],
    ["DELET", false],
    ["DELETE", true],
  ])("with %j typed, Delete is enabled: %s", (typed, enabled) => {
    renderDialog();
    fireEvent.change(field(), { target: { value: typed } });
    expect(deleteButton().disabled).toBe(!enabled);
  });

  it("deletes only through the enabled button", () => {
    const { onAccountDelete } = renderDialog();
    fireEvent.click(deleteButton());
    expect(onAccountDelete).not.toHaveBeenCalled();
    fireEvent.change(field(), { target: { value: "DELETE" } });
    fireEvent.click(deleteButton());
    expect(onAccountDelete).toHaveBeenCalledTimes(1);
  });

  it("shows an empty field again after being reopened", () => {
    const { setOpen } = renderDialog();
    fireEvent.change(field(), { target: { value: "DELETE" } });
    setOpen(false);
    setOpen(true);
    expect(field().value).toBe("");
    expect(deleteButton().disabled).toBe(true);
  });

  it("Cancel closes without deleting", () => {
    const { onClose, onAccountDelete } = renderDialog();
    fireEvent.click(screen.getByRole("button", { name: "Cancel" }));
    expect(onClose).toHaveBeenCalledTimes(1);
    expect(onAccountDelete).not.toHaveBeenCalled();
  });
});
