import { describe, expect, it } from "vitest";
import type { ShoppingItem } from "../../core/records/recipes";
import { listWithNames, listWithout, listWithoutChecked, listWithToggled, listWithTypedItem } from "./shoppingListTransforms";
import { shoppingRowKeys } from "./shoppingRowKeys";

const item = (id: number, name: string, checked = false): ShoppingItem => ({ id, name, checked });
const counter = (start = 100) => {
  let next = start;
  return () => next++;
};

describe("listWithNames", () => {
  it.each<[string, ShoppingItem[], string[], string[], number]>([
    [
      "avocado already there: the other three are added",
      [item(1, "avocado")],
      ["Whole Wheat Bread", "Avocado", "Egg", "Red Pepper Flakes"],
      ["avocado", "Whole Wheat Bread", "Egg", "Red Pepper Flakes"],
      3,
    ],
    ["a name already there, whatever its case", [item(1, "LENTIL SOUP")], ["Lentil Soup"], ["LENTIL SOUP"], 0],
    ["a name typed escaped matches one given plain", [item(1, "Mac &amp; Cheese")], ["mac & cheese"], ["Mac &amp; Cheese"], 0],
    ["a checked item still counts as there", [item(1, "Egg", true)], ["egg", "Honey"], ["Egg", "Honey"], 1],
    ["names repeated within the given list are not merged", [], ["Lemon", "lemon", "Lemon"], ["Lemon", "lemon", "Lemon"], 3],
    ["names are added as given, not trimmed or escaped", [], [" Salt & Pepper "], [" Salt & Pepper "], 1],
  ])("%s", (_case, list, names, expectedNames, added) => {
    const result = listWithNames(list, names, counter());
    expect(result.added).toBe(added);
    expect(result.list.map((entry) => entry.name)).toEqual(expectedNames);
    expect(result.list.slice(list.length).every((entry) => entry.checked === false)).toBe(true);
  });

  it("gives each added item its own id and leaves the items before untouched", () => {
    const before = [item(1, "Milk", true)];
    expect(listWithNames(before, ["Oats", "Oats"], counter(7)).list).toEqual([item(1, "Milk", true), item(7, "Oats"), item(8, "Oats")]);
  });
});

describe("listWithTypedItem", () => {
  it.each<[string, string | null]>([
    ["  Bread  ", "Bread"],
    ["Salt & <Pepper>", "Salt &amp; &lt;Pepper&gt;"],
    ["", null],
    ["   ", null],
  ])("%j is stored as %j", (text, name) => {
    const list = listWithTypedItem([item(1, "Bread")], text, 5);
    expect(list === null ? null : list.at(-1)).toEqual(name === null ? null : item(5, name));
  });

  it("allows the same name twice", () => {
    expect(listWithTypedItem([item(1, "Bread")], "Bread", 2)).toEqual([item(1, "Bread"), item(2, "Bread")]);
  });
});

describe("ticking and clearing", () => {
  const list = [item(1, "A"), item(2, "B", true), item(3, "C"), item(4, "D", true)];

  it.each<[string, (items: ShoppingItem[]) => ShoppingItem[], ShoppingItem[]]>([
    ["toggle ticks an open item", (items) => listWithToggled(items, 1), [item(1, "A", true), list[1], list[2], list[3]]],
    ["toggle unticks a ticked item", (items) => listWithToggled(items, 2), [list[0], item(2, "B"), list[2], list[3]]],
    ["remove takes one item out", (items) => listWithout(items, 3), [list[0], list[1], list[3]]],
    ["clear checked keeps the open items in order", listWithoutChecked, [list[0], list[2]]],
  ])("%s", (_case, change, expected) => {
    expect(change(list)).toEqual(expected);
  });
});

describe("shoppingRowKeys", () => {
  it("uses the ids, adding a suffix to a repeated one", () => {
    expect(shoppingRowKeys([item(1.5, "A"), item(2, "B"), item(1.5, "C"), item(1.5, "D")])).toEqual(["1.5", "2", "1.5#1", "1.5#2"]);
  });
});
