import { describe, expect, it } from "vitest";
import type { Recipe } from "../../core/records/recipes";
import { searchPlannable } from "./planSearch";

const recipes: Recipe[] = [
  { id: "custom-1", name: "Apple Crumble", calories: 420 },
  { id: "custom-2", name: "Mac &amp; Cheese" },
  { id: "custom-3", name: "Banana Bread", calories: 300 },
];

const names = (text: string) => searchPlannable(text, recipes).map((item) => item.name);

describe("searching what can be planned", () => {
  it.each([
    ["apple", ["Apple Crumble", "Apple"]],
    ["BANANA", ["Banana Bread", "Banana"]],
    ["mac & ch", ["Mac &amp; Cheese"]],
    // Open Foods dishes (e.g. Jollof Rice) are the food log's only.
    ["jollof", []],
    ["rice", ["Brown Rice (1 cup cooked)"]],
  ])("%j finds %j, recipes first", (text, expected) => {
    expect(names(text)).toEqual(expected);
  });

  it("counts a recipe without calories as 0 and keeps its other fields", () => {
    expect(searchPlannable("cheese", recipes)).toEqual([{ id: "custom-2", name: "Mac &amp; Cheese", calories: 0 }]);
  });
});
