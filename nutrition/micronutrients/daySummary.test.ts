import { describe, expect, it } from "vitest";
import type { MealEntry } from "../../core/records/foodLog";
import type { Micronutrients } from "../../core/records/micronutrients";
import { micronutrientSummary, summaryLineText } from "./daySummary";

const entry = (id: number, micronutrients?: Micronutrients): MealEntry => ({
  id,
  name: `Food ${id}`,
  calories: 100,
  protein: 1,
  carbs: 1,
  fat: 1,
  mealType: "Lunch",
  ...(micronutrients ? { micronutrients } : {}),
});

// An apple weighed in with a measured 0 of vitamin D, a fortified milk, and a Quick Add
// entry that says nothing about micronutrients.
const apple = entry(1, { vitaminC: 8.4, vitaminD: 0, calcium: 10.92, saturatedFat: 0.05, potassium: 23.5 });
const milk = entry(2, { vitaminC: 45, vitaminD: 7, calcium: 640, vitaminB6: 0.85 });
const quickAdd = entry(3);
const day = [apple, milk, quickAdd];

const lineOf = (meals: MealEntry[], key: string) => micronutrientSummary(meals).find((line) => line.key === key)!;

describe("micronutrientSummary", () => {
  it.each([
    // 8.4 + 45 = 53.4 mg of 90 mg = 59.3 %
    [day, "vitaminC", 53.4, 59, "Vitamin C: 59 % (1 food without data)"],
    // 10.92 + 640 = 650.92 mg of 1300 mg = 50.07 %
    [day, "calcium", 650.92, 50, "Calcium: 50 % (1 food without data)"],
    // 0 + 7 = 7 µg of 20 µg; the apple's 0 is a value, the Quick Add entry has none
    [day, "vitaminD", 7, 35, "Vitamin D: 35 % (1 food without data)"],
    // 0.85 mg of 1.7 mg, two foods silent
    [day, "vitaminB6", 0.85, 50, "Vitamin B6: 50 % (2 foods without data)"],
    // 0.05 g of 20 g = 0.25 %: a trace, not nothing
    [day, "saturatedFat", 0.05, 0, "Saturated fat: <1 % (2 foods without data)"],
    // 23.5 mg of 4700 mg = 0.5 %, rounded half up
    [day, "potassium", 23.5, 1, "Potassium: 1 % (2 foods without data)"],
    [day, "iron", null, null, "Iron: no data (3 foods)"],
    [[quickAdd], "vitaminC", null, null, "Vitamin C: no data (1 food)"],
    // Only measured zeros: 0 %, and every food has data
    [[apple], "vitaminD", 0, 0, "Vitamin D: 0 %"],
    [[apple, milk], "vitaminC", 53.4, 59, "Vitamin C: 59 %"],
  ] as const)("%#: %s gives total %s, %s %%, %j", (meals, key, total, percent, text) => {
    const line = lineOf([...meals], key);
    if (total === null) expect(line.total).toBeNull();
    else expect(line.total).toBeCloseTo(total, 9);
    expect(line.percent).toBe(percent);
    expect(summaryLineText(line)).toBe(text);
  });

  it("gives every nutrient a line in the usual order, also for a day without entries", () => {
    const lines = micronutrientSummary([]);
    expect(lines.map((line) => line.label)).toEqual([
      "Calcium", "Iron", "Magnesium", "Potassium", "Zinc", "Vitamin A", "Vitamin C", "Vitamin D",
      "Vitamin E", "Vitamin K", "Vitamin B6", "Vitamin B12", "Folate", "Cholesterol", "Saturated fat",
    ]);
    expect(summaryLineText(lines[0])).toBe("Calcium: no data (0 foods)");
  });

  it("counts a cholesterol figure against the 300 mg limit", () => {
    expect(lineOf([entry(4, { cholesterol: 186 })], "cholesterol").percent).toBe(62);
  });
});
