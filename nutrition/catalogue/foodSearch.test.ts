import { describe, expect, it } from "vitest";
import type { Recipe } from "../../core/records/recipes";
import { searchFoods } from "./foodSearch";

const recipes: Recipe[] = [
  { id: "custom-1", name: "Beans &amp; Rice", calories: 420 },
  { id: "custom-2", name: "Banana Bread", calories: 300 },
];

describe("searchFoods", () => {
  it.each([
    ["beans & rice", ["Beans &amp; Rice"]],
    ["BEANS", ["Beans &amp; Rice"]],
    // The stored escape is not part of the name the user reads.
    ["amp", []],
  ])("matches %s against recipe names as the user reads them", (text, names) => {
    expect(searchFoods(text, recipes).filter((item) => item.id.startsWith("custom-")).map((item) => item.name)).toEqual(names);
  });

  it("lists recipes before built-in foods and Open Foods dishes", () => {
    const found = searchFoods("ban", recipes);
    expect(found[0]!.name).toBe("Banana Bread");
    expect(found.length).toBeGreaterThan(1);
    expect(found.slice(1).every((item) => !String(item.id).startsWith("custom-"))).toBe(true);
  });
});
