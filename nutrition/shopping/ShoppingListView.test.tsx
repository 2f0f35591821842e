// @vitest-environment jsdom
import { cleanup, fireEvent, render, screen, within } from "@testing-library/react";
import { afterEach, describe, expect, it } from "vitest";
import { setPlatformForTests } from "../../core/platform";
import type { ShoppingItem } from "../../core/records/recipes";
import { rootRecord } from "../../core/store/rootRecords";
import { bindRecordsWith } from "../../core/testing/records";
import { watchToasts } from "../../core/testing/toastWatch";
import { ShoppingListView } from "./ShoppingListView";

const noop = () => {};

async function open(items: ShoppingItem[] = []) {
  await bindRecordsWith({ shoppingList: items });
  render(<ShoppingListView viewKey="shopping" currentDate="2024-06-03" setView={noop} setCurrentDate={noop} workoutDuration="30" setWorkoutDuration={noop} />);
}

const stored = () => rootRecord("shoppingList").get();
const field = () => screen.getByPlaceholderText("Add a new item...") as HTMLInputElement;
const add = (text: string) => {
  fireEvent.change(field(), { target: { value: text } });
  fireEvent.click(screen.getByRole("button", { name: "Add item" }));
};
const rows = () => within(screen.getByRole("list", { name: "Shopping items" })).getAllByRole("listitem");
const box = (name: string) => screen.getByRole("checkbox", { name }) as HTMLInputElement;

afterEach(() => {
  cleanup();
  setPlatformForTests(null);
});

describe("ShoppingListView", () => {
  it("shows the empty list with its cart and message", async () => {
    await open();
    expect(screen.getByRole("heading", { name: "Shopping List" })).toBeTruthy();
    expect(screen.getByText("Your shopping list is empty.")).toBeTruthy();
    expect(screen.queryByRole("button", { name: "Clear All" })).toBeNull();
  });

  it("adds typed items trimmed and escaped, clears the field, ignores blanks and allows repeats, without toasts", async () => {
    const toasts = watchToasts();
    await open();
    add("  Milk & Honey  ");
    expect(field().value).toBe("");
    add("   ");
    expect(field().value).toBe("   ");
    add("Bread");
    add("Bread");
    expect(stored().map((item) => [item.name, item.checked])).toEqual([
      ["Milk &amp; Honey", false],
      ["Bread", false],
      ["Bread", false],
    ]);
    expect(rows().map((row) => row.textContent)).toEqual(["Milk & Honey", "Bread", "Bread"]);
    expect(toasts.shown).toEqual([]);
    toasts.stop();
  });

  it("ticks an item (struck through), removes one, clears the ticked, then all", async () => {
    await open([
      { id: 1, name: "Eggs", checked: false },
      { id: 2, name: "Oats", checked: true },
      { id: 3, name: "Salt &amp; Pepper", checked: false },
    ]);
    expect(box("Oats").checked).toBe(true);
    expect(screen.getByText("Oats").className).toContain("line-through");
    fireEvent.click(box("Eggs"));
    expect(stored()[0].checked).toBe(true);
    expect(screen.getByText("Eggs").className).toContain("line-through");
    fireEvent.click(screen.getByRole("button", { name: "Remove Salt & Pepper" }));
    expect(stored().map((item) => item.id)).toEqual([1, 2]);

    fireEvent.click(box("Oats"));
    fireEvent.click(screen.getByRole("button", { name: "Clear Checked" }));
    expect(stored()).toEqual([{ id: 2, name: "Oats", checked: false }]);
    fireEvent.click(screen.getByRole("button", { name: "Clear All" }));
    expect(stored()).toEqual([]);
    expect(screen.getByText("Your shopping list is empty.")).toBeTruthy();
  });
});
