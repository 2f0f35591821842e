import { describe, expect, it } from "vitest";
import type { MealPlan, PlanEntry } from "../../core/records/foodLog";
import { isRealDayKey, parseAiMealPlan } from "./aiPlanReply";

// Ids counted from 1, so expected entries can name them.
function counter() {
  let next = 0;
  return () => ++next;
}

const entry = (id: number, name: string, calories: number, protein: number): PlanEntry => ({ id, name, calories, protein, carbs: 0, fat: 0 });
const day = (lists: Partial<Record<"breakfast" | "lunch" | "dinner" | "snacks", PlanEntry[]>> = {}) => ({
  breakfast: [],
  lunch: [],
  dinner: [],
  snacks: [],
  ...lists,
});

const cases: Array<[string, string, MealPlan]> = [
  [
    "one day: the Snack label is not one of the four and is skipped",
    ["**2026-03-02**", "- **Breakfast:** Oatmeal (Calories: 350, Protein: 12g)", "- **Snack:** Nuts (Calories: 200, Protein: 6g)"].join("\n"),
    { "2026-03-02": day({ breakfast: [entry(1, "Oatmeal", 350, 12)] }) },
  ],
  [
    "every slot, labels in any case, spaces after the colons or none",
    [
      "**2026-03-02**",
      "- **BREAKFAST:** Eggs (Calories:300, Protein:20g)",
      "- **lunch:** Soup (Calories:   250, Protein:  9g)",
      "- **Dinner:** Fish (Calories: 500, Protein: 40g)",
      "- **Snacks:** Apple (Calories: 95, Protein: 0g)",
      "- **Snacks:** Yogurt (Calories: 120, Protein: 10g)",
    ].join("\n"),
    {
      "2026-03-02": day({
        breakfast: [entry(1, "Eggs", 300, 20)],
        lunch: [entry(2, "Soup", 250, 9)],
        dinner: [entry(3, "Fish", 500, 40)],
        snacks: [entry(4, "Apple", 95, 0), entry(5, "Yogurt", 120, 10)],
      }),
    },
  ],
  [
    "lines missing a figure, the name or the bracket are skipped",
    [
      "**2026-03-02**",
      "- **Breakfast:** Toast (Protein: 5g)",
      "- **Lunch:** Salad (Calories: 400)",
      "- **Dinner:** (Calories: 600, Protein: 30g)",
      "- **Snacks:** Nuts, Calories: 200, Protein: 6g",
      "- **Snacks:** Bar (Calories: about 200, Protein: 6g)",
      "- **Lunch:** Wrap (Calories: 450, Protein: 25g)",
    ].join("\n"),
    { "2026-03-02": day({ lunch: [entry(1, "Wrap", 450, 25)] }) },
  ],
  [
    "figures are read as whole numbers, only with this capitalisation",
    ["**2026-03-02**", "- **Lunch:** Rice (Calories: 412.7, Protein: 8.9g)", "- **Dinner:** Pasta (calories: 600, protein: 20g)"].join("\n"),
    { "2026-03-02": day({ lunch: [entry(1, "Rice", 412, 8)] }) },
  ],
  [
    "several days, each with its own lines; a day with no meals is still a day",
    [
      "**2026-03-02**",
      "- **Breakfast:** Oatmeal (Calories: 350, Protein: 12g)",
      "**2026-03-03**",
      "- **Dinner:** Curry (Calories: 700, Protein: 30g)",
      "**2026-03-04**",
    ].join("\n"),
    {
      "2026-03-02": day({ breakfast: [entry(1, "Oatmeal", 350, 12)] }),
      "2026-03-03": day({ dinner: [entry(2, "Curry", 700, 30)] }),
      "2026-03-04": day(),
    },
  ],
  [
    "the name ends at the first bracket and is stored escaped",
    [
      "**2026-03-02**",
      "- **Lunch:** Greek Yogurt (plain) with Berries (Calories: 300, Protein: 20g)",
      "- **Dinner:** Mac & Cheese <light> (Calories: 550, Protein: 22g)",
    ].join("\n"),
    {
      "2026-03-02": day({
        lunch: [entry(1, "Greek Yogurt", 300, 20)],
        dinner: [entry(2, "Mac &amp; Cheese &lt;light&gt;", 550, 22)],
      }),
    },
  ],
  [
    "greetings, summaries and meal lines before the first day are ignored",
    [
      "Sure! Here is your plan:",
      "- **Breakfast:** Stray (Calories: 100, Protein: 1g)",
      "",
      "**2026-03-02**",
      "A lovely day of eating.",
      "- **Breakfast:** Oatmeal (Calories: 350, Protein: 12g)",
      "Enjoy your meals!",
    ].join("\r\n"),
    { "2026-03-02": day({ breakfast: [entry(1, "Oatmeal", 350, 12)] }) },
  ],
  [
    "a bold heading around the date counts; the day is the date it holds",
    ["**Monday, 2026-03-02**", "- **Lunch:** Soup (Calories: 250, Protein: 9g)"].join("\n"),
    { "2026-03-02": day({ lunch: [entry(1, "Soup", 250, 9)] }) },
  ],
  [
    "a heading that is no calendar day drops its whole block, and its lines go nowhere",
    [
      "**2026-02-28**",
      "- **Lunch:** Soup (Calories: 250, Protein: 9g)",
      "**2026-02-30**",
      "- **Lunch:** Ghost (Calories: 999, Protein: 9g)",
      "**2026-13-01**",
      "- **Dinner:** Phantom (Calories: 999, Protein: 9g)",
    ].join("\n"),
    { "2026-02-28": day({ lunch: [entry(1, "Soup", 250, 9)] }) },
  ],
  [
    "a day named twice keeps its later block",
    [
      "**2026-03-02**",
      "- **Lunch:** First (Calories: 100, Protein: 1g)",
      "**2026-03-02**",
      "- **Dinner:** Second (Calories: 200, Protein: 2g)",
    ].join("\n"),
    { "2026-03-02": day({ dinner: [entry(2, "Second", 200, 2)] }) },
  ],
  ["no day block at all", "Breakfast: oatmeal, 350 calories.\n- **Breakfast:** Oatmeal (Calories: 350, Protein: 12g)", {}],
  ["a date that is not bold starts nothing", "2026-03-02\n- **Breakfast:** Oatmeal (Calories: 350, Protein: 12g)", {}],
  ["only impossible dates", "**2026-02-30**\n- **Breakfast:** Oatmeal (Calories: 350, Protein: 12g)", {}],
  ["an empty reply", "", {}],
];

describe("reading the AI's meal plan", () => {
  it.each(cases)("%s", (_, reply, expected) => {
    expect(parseAiMealPlan(reply, counter())).toEqual(expected);
  });

  it("gives each entry the current time in ms plus a fraction by default", () => {
    const before = Date.now();
    const plan = parseAiMealPlan("**2026-03-02**\n- **Lunch:** A (Calories: 1, Protein: 1g)\n- **Lunch:** B (Calories: 1, Protein: 1g)");
    const ids = (plan["2026-03-02"].lunch ?? []).map((meal) => meal.id as number);
    expect(ids).toHaveLength(2);
    for (const id of ids) expect(id).toBeGreaterThanOrEqual(before);
    for (const id of ids) expect(id).toBeLessThan(Date.now() + 1);
    expect(new Set(ids).size).toBe(2);
  });
});

describe("real day keys", () => {
  it.each([
    ["2026-03-02", true],
    ["2024-02-29", true],
    ["2025-02-29", false],
    ["2026-02-30", false],
    ["2026-13-01", false],
    ["2026-00-10", false],
    ["2026-04-31", false],
    ["2026-12-31", true],
    ["0099-01-01", true],
    ["2026-3-02", false],
  ])("%s is a real day: %s", (text, isReal) => {
    expect(isRealDayKey(text)).toBe(isReal);
  });
});
