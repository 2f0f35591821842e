import { describe, expect, it } from "vitest";
import type { MealPlan, PlanEntry } from "../../core/records/foodLog";
import { builtInFoods } from "../catalogue/builtInFoods";
import { planWithDays, planWithEntry, planWithoutEntry, plannedCopy } from "./mealPlanTransforms";

const item = (id: number | string | undefined, name = `item ${String(id)}`, calories = 100): PlanEntry => ({ id, name, calories });

describe("adding to a slot", () => {
  it("creates a new day with the four lists empty but the chosen one", () => {
    expect(planWithEntry({}, "2026-03-02", "dinner", item(1))).toEqual({
      "2026-03-02": { breakfast: [], lunch: [], dinner: [item(1)], snacks: [] },
    });
  });

  it("appends after the slot's entries, keeps the other lists and days, and leaves the old plan alone", () => {
    const plan: MealPlan = {
      "2026-03-02": { breakfast: [item(1)], lunch: [item(2)] },
      "2026-03-03": { snacks: [item(3)] },
    };
    const next = planWithEntry(plan, "2026-03-02", "breakfast", item(4));
    expect(next["2026-03-02"]).toEqual({ breakfast: [item(1), item(4)], lunch: [item(2)] });
    expect(next["2026-03-03"]).toBe(plan["2026-03-03"]);
    expect(plan["2026-03-02"].breakfast).toEqual([item(1)]);
  });

  it("reads a slot a stored day lacks as empty", () => {
    const next = planWithEntry({ "2026-03-02": { lunch: [item(1)] } }, "2026-03-02", "snacks", item(2));
    expect(next["2026-03-02"]).toEqual({ lunch: [item(1)], snacks: [item(2)] });
  });
});

describe("removing from a slot", () => {
  const plan: MealPlan = {
    "2026-03-02": { breakfast: [item(1), item(2), item(1, "again")], lunch: [item(1)], dinner: [item(undefined, "a"), item(undefined, "b")] },
  };

  it.each([
    ["the entry at its place only, though its id repeats", "breakfast", { index: 2, id: 1 }, { breakfast: [item(1), item(2)] }],
    ["the first of two with that id", "breakfast", { index: 0, id: 1 }, { breakfast: [item(2), item(1, "again")] }],
    ["an entry without an id, by its place", "dinner", { index: 1, id: undefined }, { dinner: [item(undefined, "a")] }],
  ] as const)("takes out %s and nothing of the other slots", (_, slot, place, changed) => {
    const next = planWithoutEntry(plan, "2026-03-02", slot, place);
    expect(next["2026-03-02"]).toEqual({ ...plan["2026-03-02"], ...changed });
    expect(next["2026-03-02"].lunch).toBe(plan["2026-03-02"].lunch);
  });

  it("leaves the last entry's slot as an empty list", () => {
    const next = planWithoutEntry(plan, "2026-03-02", "lunch", { index: 0, id: 1 });
    expect(next["2026-03-02"].lunch).toEqual([]);
  });

  it.each([
    ["a place now holding another id", "breakfast", { index: 1, id: 1 }, "2026-03-02"],
    ["a place past the end", "breakfast", { index: 3, id: 1 }, "2026-03-02"],
    ["a slot the day lacks", "snacks", { index: 0, id: 1 }, "2026-03-02"],
    ["a day without a plan", "breakfast", { index: 0, id: 1 }, "2026-03-09"],
  ] as const)("returns the same plan for %s, so nothing is written", (_, slot, place, day) => {
    expect(planWithoutEntry(plan, day, slot, place)).toBe(plan);
  });
});

describe("importing days", () => {
  it("replaces each imported day whole and keeps every other day", () => {
    const plan: MealPlan = {
      "2026-03-01": { dinner: [item(1)] },
      "2026-03-02": { breakfast: [item(2)], lunch: [item(3)], dinner: [], snacks: [item(4)] },
    };
    const imported: MealPlan = { "2026-03-02": { breakfast: [], lunch: [item(9)], dinner: [], snacks: [] }, "2026-03-03": { breakfast: [], lunch: [], dinner: [], snacks: [] } };
    expect(planWithDays(plan, imported)).toEqual({
      "2026-03-01": { dinner: [item(1)] },
      "2026-03-02": { breakfast: [], lunch: [item(9)], dinner: [], snacks: [] },
      "2026-03-03": { breakfast: [], lunch: [], dinner: [], snacks: [] },
    });
  });
});

describe("the planned copy of a food or recipe", () => {
  it("keeps every field of a built-in food with the time as its id", () => {
    const apple = builtInFoods.find((food) => food.name === "Apple");
    if (!apple) throw new Error("Apple missing from the built-in foods");
    expect(plannedCopy(apple, 1_772_000_000_000)).toEqual({ ...apple, id: 1_772_000_000_000 });
  });

  it("keeps a recipe's figures and tags but not its picture reference", () => {
    const recipe = { id: "custom-1", name: "Chili &amp; Rice", calories: 640, protein: 30, cost: 2.5, tags: ["vegan"], imageUrl: "picture:abc", rating: 4 };
    expect(plannedCopy(recipe, 5)).toEqual({ id: 5, name: "Chili &amp; Rice", calories: 640, protein: 30, cost: 2.5, tags: ["vegan"], rating: 4 });
  });
});
