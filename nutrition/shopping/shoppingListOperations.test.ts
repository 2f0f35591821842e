import { afterEach, beforeEach, describe, expect, it } from "vitest";
import { setPlatformForTests } from "../../core/platform";
import type { ShoppingItem } from "../../core/records/recipes";
import { rootRecord } from "../../core/store/rootRecords";
import { bindRecordsWith, writesOf } from "../../core/testing/records";
import { settle } from "../../core/testing/storeFixture";
import { recipePresets } from "../recipes/recipePresets";
import { addToShoppingList, addTypedItem, clearAll, clearChecked, removeShoppingItem, toggleShoppingItem } from "./shoppingListOperations";

const list = () => rootRecord("shoppingList").get();
const names = () => list().map((item) => item.name);
const AVOCADO_TOAST = recipePresets.find((preset) => preset.name === "Avocado Toast with Egg")!;

let fake: Awaited<ReturnType<typeof bindRecordsWith>>;
async function start(items: ShoppingItem[] = []) {
  fake = await bindRecordsWith({ shoppingList: items });
}
afterEach(() => setPlatformForTests(null));

describe("addToShoppingList", () => {
  beforeEach(() => start([{ id: 1, name: "avocado", checked: false }]));

  it("adds the three missing ingredients of Avocado Toast with Egg and says so", () => {
    expect(addToShoppingList(AVOCADO_TOAST.ingredients)).toEqual({ type: "success", message: "3 ingredient(s) added to shopping list!" });
    expect(names()).toEqual(["avocado", "Whole Wheat Bread", "Egg", "Red Pepper Flakes"]);
  });

  it("a recipe's name added twice: the second time all are already there, and nothing is written", async () => {
    expect(addToShoppingList(["Soup &amp; Bread"])).toEqual({ type: "success", message: "1 ingredient(s) added to shopping list!" });
    await settle();
    const writes = writesOf(fake, "shoppingList");
    expect(addToShoppingList(["Soup &amp; Bread"])).toEqual({ type: "success", message: "All ingredients are already on your list." });
    await settle();
    expect(writesOf(fake, "shoppingList")).toBe(writes);
    expect(names()).toEqual(["avocado", "Soup &amp; Bread"]);
  });

  it.each<[string, string[] | undefined]>([
    ["an empty list", []],
    ["no list at all", undefined],
  ])("refuses %s and changes nothing", (_case, given) => {
    expect(addToShoppingList(given)).toEqual({ type: "error", message: "No ingredients listed for this recipe." });
    expect(names()).toEqual(["avocado"]);
  });
});

describe("the list's own changes", () => {
  beforeEach(() => start());

  it("adds typed items, ticks, removes and clears", () => {
    expect(addTypedItem("  Milk & Honey ", 10)).toBe(true);
    expect(addTypedItem("   ", 11)).toBe(false);
    expect(addTypedItem("Bread", 12)).toBe(true);
    expect(addTypedItem("Eggs", 13)).toBe(true);
    expect(list()).toEqual([
      { id: 10, name: "Milk &amp; Honey", checked: false },
      { id: 12, name: "Bread", checked: false },
      { id: 13, name: "Eggs", checked: false },
    ]);
    toggleShoppingItem(10);
    toggleShoppingItem(13);
    removeShoppingItem(12);
    expect(list()).toEqual([
      { id: 10, name: "Milk &amp; Honey", checked: true },
      { id: 13, name: "Eggs", checked: true },
    ]);
    addTypedItem("Salt", 14);
    clearChecked();
    expect(names()).toEqual(["Salt"]);
    clearAll();
    expect(list()).toEqual([]);
  });
});
