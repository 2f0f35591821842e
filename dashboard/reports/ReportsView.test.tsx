// @vitest-environment jsdom
import { act, cleanup, fireEvent, render, screen, within } from "@testing-library/react";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { addMeal } from "../../core/dayLog/mealOperations";
import { setPlatformForTests } from "../../core/platform";
import type { MealEntry } from "../../core/records/foodLog";
import { bindRecordsWith } from "../../core/testing/records";
import { ReportsView } from "./ReportsView";

// Wednesday 15 January 2025; the seven days run from Thursday the 9th.
const TODAY = "2025-01-15";

let nextId = 1;
const meal = (calories: number, protein = 0, carbs = 0, fat = 0, mealType = "Lunch"): MealEntry => ({ id: nextId++, name: "x", calories, protein, carbs, fat, mealType });
const day = (...meals: MealEntry[]) => ({ meals, water: 0, lastWaterLogTime: null });
const workouts = (count: number) => Array.from({ length: count }, (_, id) => ({ id, name: "Run", duration: 30, caloriesBurned: 200 }));

async function open(records: Record<string, unknown> = {}) {
  await bindRecordsWith(records);
  return render(<ReportsView viewKey="reports" currentDate="2024-06-01" setView={() => {}} setCurrentDate={() => {}} workoutDuration="30" setWorkoutDuration={() => {}} />);
}

const card = (title: string) => screen.getByRole("generic", { name: title });
const chart = (name: string) => screen.getByRole("img", { name });
const texts = (element: Element, selector: string) => [...element.querySelectorAll(selector)].map((node) => node.textContent);
const columns = (name: string) => [...chart(name).querySelectorAll("[data-column]")];
const hovers = (name: string) => columns(name).map((column) => column.querySelector("title")!.textContent);
const fractions = (name: string, segment: string) => columns(name).map((column) => Number(column.querySelector(`[data-segment=${segment}]`)!.getAttribute("data-fraction")));
const chooseRange = (label: string) => fireEvent.click(within(screen.getByRole("group", { name: "Report range" })).getByRole("button", { name: label }));

// Every attribute and inline style of the page, so no figure reaches a drawing as NaN or Infinity.
function unfiniteAttributes(root: Element): string[] {
  return [...root.querySelectorAll("*")].flatMap((element) =>
    [...element.attributes].filter((attribute) => /NaN|Infinity/.test(attribute.value)).map((attribute) => `<${element.tagName} ${attribute.name}="${attribute.value}">`),
  );
}

beforeEach(() => {
  vi.useFakeTimers({ toFake: ["Date"] });
  vi.setSystemTime(new Date(2025, 0, 15, 10, 0));
});

afterEach(() => {
  cleanup();
  vi.useRealTimers();
  setPlatformForTests(null);
});

describe("with nothing logged", () => {
  it("draws seven empty days, a flat line at the profile weight, an even split and the two messages", async () => {
    await open({ profile: { name: "Ada", weight: 75, height: 170, age: 30 } });
    const combined = chart("Calories and weight");
    expect([...combined.querySelectorAll("[data-calories]")].map((bar) => [bar.getAttribute("data-calories"), bar.getAttribute("height")])).toEqual(
      Array.from({ length: 7 }, () => ["0", "0"]),
    );
    const dots = [...combined.querySelectorAll("[data-weight]")];
    expect(dots.map((dot) => dot.getAttribute("data-weight"))).toEqual(Array(7).fill("75"));
    expect(new Set(dots.map((dot) => dot.getAttribute("cy"))).size).toBe(1);
    expect(texts(combined, "[data-axis=weight] text")).toEqual(["74.0", "75.0", "76.0"]);
    // The default goal of 2500 sets the calorie scale.
    expect(texts(combined, "[data-axis=calories] text")).toEqual(["0", "688", "1375", "2063", "2750"]);
    expect(texts(combined, "[data-axis=days] text")).toEqual(["Thu", "Fri", "Sat", "Sun", "Mon", "Tue", "Wed"]);

    expect(within(card("Meal Type Distribution")).getByText("No meal data for the last 7 days.")).toBeTruthy();
    expect(within(card("Weight Progress")).getByText("Log your weight for at least two days to see a chart.")).toBeTruthy();
    const split = card("Weekly Macro Distribution");
    expect(within(split).getByText("Avg. Split")).toBeTruthy();
    expect(texts(split, "dl > div")).toEqual(["P: 33%", "C: 33%", "F: 33%"]);
    expect(hovers("Workouts per day")).toEqual(Array(7).fill("0 workout(s)"));
    expect(hovers("Macro scores per day")).toEqual(Array(7).fill("P:0% C:0% F:0%"));
    expect(hovers("Calories per day")).toEqual(Array(7).fill("0 kcal"));
    expect(chart("Calories per day").querySelector("[data-line]")).not.toBeNull();
  });
});

describe("odd records draw no NaN or Infinity in any range", () => {
  const fixtures: Array<[string, Record<string, unknown>]> = [
    ["defaults only", {}],
    ["goals of 0 and no intake", { goals: { calories: 0, protein: 0, carbs: 0, fat: 0 } }],
    ["no goals and no profile weight", { goals: {}, profile: { name: "Ada" } }],
    ["sums too large to add up", { logData: { [TODAY]: day(meal(Number.MAX_VALUE, Number.MAX_VALUE, Number.MAX_VALUE, 1), meal(Number.MAX_VALUE, Number.MAX_VALUE)) } }],
    ["negative intake", { logData: { [TODAY]: day(meal(-500, -20, -30, -10)) }, goals: { calories: 0 } }],
    ["a weight of 0 and a huge one", { weightLog: { "2025-01-10": 0, "2025-01-12": Number.MAX_VALUE, "2025-01-13": -Number.MAX_VALUE } }],
  ];

  it.each(fixtures)("%s", async (_case, records) => {
    const { container } = await open(records);
    for (const range of ["7 days", "30 days", "90 days", "1 year", "7 days"]) {
      chooseRange(range);
      expect(unfiniteAttributes(container)).toEqual([]);
      expect(container.textContent).not.toMatch(/NaN|Infinity/);
    }
  });

  it("leaves out the goal line and the bars when a goal of 0 meets no intake", async () => {
    await open({ goals: { calories: 0 } });
    expect(chart("Calories per day").querySelector("[data-line]")).toBeNull();
    expect(fractions("Calories per day", "calories")).toEqual(Array(7).fill(0));
    // The combined chart still needs a scale to label.
    expect(texts(chart("Calories and weight"), "[data-axis=calories] text")).toEqual(["0", "750", "1500", "2250", "3000"]);
  });
});

describe("a logged week", () => {
  const records = {
    goals: { calories: 2000, protein: 100, carbs: 200, fat: 50 },
    logData: {
      // Every macro goal met.
      "2025-01-13": day(meal(1200, 60, 120, 30, "Breakfast"), meal(600, 40, 80, 20, "Dinner")),
      // Double the protein goal, the rest met.
      "2025-01-14": day(meal(1500, 200, 200, 50, "Dinner")),
      // A day out of range.
      "2025-01-01": day(meal(5000, 0, 0, 0, "Snacks")),
    },
    workoutLog: { "2025-01-09": workouts(4), "2025-01-10": workouts(2), "2025-01-11": workouts(6) },
    weightLog: { "2025-01-01": 80, "2025-01-12": 80.5 },
  };

  it("fills the workout and consistency columns and sets the goal line at 1/1.1", async () => {
    await open(records);
    expect(fractions("Workouts per day", "workouts")).toEqual([1, 0.5, 1, 0, 0, 0, 0]);
    expect(hovers("Workouts per day").slice(0, 3)).toEqual(["4 workout(s)", "2 workout(s)", "6 workout(s)"]);

    const stacked = ["protein", "carbs", "fat"].map((segment) => fractions("Macro scores per day", segment));
    expect(stacked.map((segment) => segment[4])).toEqual([1 / 3, 1 / 3, 1 / 3]);
    expect(stacked.map((segment) => segment[5])).toEqual([0, 1 / 3, 1 / 3]);
    expect(hovers("Macro scores per day").slice(4, 6)).toEqual(["P:100% C:100% F:100%", "P:0% C:100% F:100%"]);

    expect(Number(chart("Calories per day").querySelector("[data-line]")!.getAttribute("data-line"))).toBeCloseTo(1 / 1.1);
    expect(hovers("Calories per day").slice(4, 6)).toEqual(["1800 kcal", "1500 kcal"]);
    expect(texts(chart("Calories and weight"), "[data-axis=weight] text")).toEqual(["79.0", "80.3", "81.5"]);

    expect(texts(card("Meal Type Distribution"), "li")).toEqual(["Dinner64%", "Breakfast36%", "Lunch0%", "Snacks0%"]);
    expect(within(card("Weight Progress")).getByLabelText("Lowest weight").textContent).toBe("80 kg");
    expect(within(card("Weight Progress")).getByLabelText("Highest weight").textContent).toBe("80.5 kg");
  });

  it("follows the range choice, and draws a year a week per column", async () => {
    await open(records);
    expect(screen.getByRole("button", { name: "7 days" }).getAttribute("aria-pressed")).toBe("true");

    chooseRange("30 days");
    expect(screen.getByRole("button", { name: "30 days" }).getAttribute("aria-pressed")).toBe("true");
    for (const title of ["30-Day Intake vs. Weight", "30-Day Macro Distribution", "Last 30 Days Calorie Intake"]) expect(card(title)).toBeTruthy();
    expect(columns("Workouts per day")).toHaveLength(30);
    expect(chart("Calories and weight").querySelectorAll("[data-calories]")).toHaveLength(30);
    expect(hovers("Calories per day").at(-2)).toBe("Tue, Jan 14: 1500 kcal");
    // The day out of the seven is in these thirty.
    expect(texts(card("Meal Type Distribution"), "li")[0]).toBe("Snacks60%");

    chooseRange("1 year");
    for (const title of ["1-Year Intake vs. Weight", "1-Year Macro Distribution", "Weekly Calorie Intake, Last Year"]) expect(card(title)).toBeTruthy();
    expect(columns("Workouts per week")).toHaveLength(53);
    expect(chart("Calories and weight").querySelectorAll("[data-calories]")).toHaveLength(53);
    // This week (Monday the 13th to today), last week with the workouts, and the week of the 1st.
    expect(hovers("Calories per week").slice(-3)).toEqual(["Week of Dec 30, 2024: 5000 kcal", "Week of Jan 6, 2025: 0 kcal", "Week of Jan 13, 2025: 3300 kcal"]);
    expect(hovers("Workouts per week").at(-2)).toBe("Week of Jan 6, 2025: 12 workout(s)");
    expect(fractions("Workouts per week", "workouts").at(-2)).toBe(1);
    // The weekly goal line stands at seven days' goal.
    expect(Number(chart("Calories per week").querySelector("[data-line]")!.getAttribute("data-line"))).toBeCloseTo(14000 / 15400);
    expect(within(card("Workout Frequency")).getByText("Workouts per week.")).toBeTruthy();

    chooseRange("7 days");
    for (const title of ["7-Day Intake vs. Weight", "Weekly Macro Distribution", "Last 7 Days Calorie Intake"]) expect(card(title)).toBeTruthy();
    expect(columns("Workouts per day")).toHaveLength(7);
  });
});

describe("a meal logged while the reports are open", () => {
  it("grows today's calorie bar in place, easing its height", async () => {
    await open({ goals: { calories: 2000 } });
    const todaysBar = () => columns("Calories per day").at(-1)!.querySelector("[data-segment=calories]") as SVGRectElement;
    const before = todaysBar();
    expect(before.style.transition).toBe("transform 0.5s ease");
    act(() => addMeal(TODAY, meal(1100)));
    expect(todaysBar()).toBe(before);
    expect(todaysBar().getAttribute("data-fraction")).toBe(String(1100 / 2200));
    expect(hovers("Calories per day").at(-1)).toBe("1100 kcal");
  });
});
