// @vitest-environment jsdom
import { act, cleanup, fireEvent, render, screen, within } from "@testing-library/react";
import { afterEach, describe, expect, it, vi } from "vitest";
import { setPlatformForTests } from "../../core/platform";
import type { LogData, MealEntry } from "../../core/records/foodLog";
import { rootRecord } from "../../core/store/rootRecords";
import { bindRecordsWith } from "../../core/testing/records";
import { BudgetTrackerView } from "./BudgetTrackerView";

let nextId = 1;
const meal = (name: string, cost?: number): MealEntry => ({
  id: nextId++,
  name,
  calories: 300,
  protein: 10,
  carbs: 30,
  fat: 10,
  mealType: "Lunch",
  ...(cost === undefined ? {} : { cost }),
});
const logged = (days: Record<string, MealEntry[]>): LogData =>
  Object.fromEntries(Object.entries(days).map(([day, meals]) => [day, { meals, water: 0, lastWaterLogTime: null }]));

async function open(currentDate: string, records: Record<string, unknown>) {
  const setView = vi.fn();
  await bindRecordsWith(records);
  render(<BudgetTrackerView viewKey="budget" currentDate={currentDate} setView={setView} setCurrentDate={() => {}} workoutDuration="30" setWorkoutDuration={() => {}} />);
  return setView;
}

const figure = (label: string) => screen.getByText(label, { selector: "dt" }).parentElement!.querySelector("dd")!.textContent;
const ring = () => screen.getByRole("img", { name: "Monthly budget ring" });
const arc = () => ring().querySelector("[data-share]")!;
const bars = () => within(screen.getByRole("list", { name: "Spending per day" })).getAllByRole("listitem");
const barCosts = () => bars().map((bar) => bar.getAttribute("aria-label")!.replace(/^.*: /, ""));
const barHeights = () => bars().map((bar) => Number(bar.querySelector("[data-height]")!.getAttribute("data-height")));

afterEach(() => {
  cleanup();
  setPlatformForTests(null);
});

describe("the week and the summary", () => {
  // 2025-01-15 is a Wednesday.
  it("counts Monday to the selected Wednesday; a later Friday counts in the month only", async () => {
    await open("2025-01-15", {
      logData: logged({
        "2025-01-13": [meal("Pasta", 4), meal("Coffee", 2)],
        "2025-01-14": [meal("Leftovers", 0), meal("Home soup")],
        "2025-01-15": [meal("Salad", 3)],
        "2025-01-17": [meal("Takeaway", 15)],
      }),
    });
    expect(barCosts()).toEqual(["€6.00", "€0.00", "€3.00", "€0.00", "€0.00", "€0.00", "€0.00"]);
    expect(barHeights()).toEqual([100, 0, 50, 0, 0, 0, 0]);
    expect(bars()[0].textContent).toContain("€6.00");
    expect(figure("Total This Week")).toBe("€9.00");
    expect(figure("Avg. Daily Spend (Week)")).toBe("€3.00");
    expect(figure("Avg. Daily Spend (Month)")).toBe("€1.60");
    expect(within(ring()).getByLabelText("Spent this month").textContent).toBe("€24.00");
  });

  it("scales a week of small costs against €1, not against its own largest day", async () => {
    await open("2025-01-15", { logData: logged({ "2025-01-13": [meal("Apple", 0.5)], "2025-01-15": [meal("Tea", 0.25)] }) });
    expect(barHeights()).toEqual([50, 0, 25, 0, 0, 0, 0]);
  });
});

describe("the monthly budget", () => {
  it.each<[string, number, { weekly?: number; monthly?: number }, string, string, number, boolean]>([
    ["€120 of €800 on the 10th", 120, { monthly: 800 }, "You have €680.00 left this month.", "€12.00", 15, false],
    ["€850 of €800 on the 10th", 850, { monthly: 800 }, "You are €50.00 over budget.", "€85.00", 100, true],
    ["no monthly figure stored counts €800", 200, {}, "You have €600.00 left this month.", "€20.00", 25, false],
    ["a budget of 0 leaves the ring empty", 30, { weekly: 0, monthly: 0 }, "You are €30.00 over budget.", "€3.00", 0, false],
  ])("%s", async (_, spent, budgetSettings, message, monthAverage, share, isRed) => {
    await open("2025-06-10", { logData: logged({ "2025-06-02": [meal("Groceries", spent)] }), budgetSettings });
    expect(screen.getByText(message)).toBeTruthy();
    expect(figure("Avg. Daily Spend (Month)")).toBe(monthAverage);
    expect(Number(arc().getAttribute("data-share"))).toBe(share);
    expect(arc().getAttribute("stroke")).toBe(isRed ? "#ef4444" : "#14b8a6");
    expect(within(ring()).getByLabelText("Spent this month").className.includes("text-red")).toBe(isRed);
    expect(within(ring()).getByText(/^of €/).textContent).toBe(`of €${(budgetSettings.monthly ?? 800).toFixed(2)}`);
  });
});

describe("the high-cost items", () => {
  it("lists the five costliest meals of every day, names unescaped", async () => {
    await open("2025-01-15", {
      logData: logged({
        "2023-05-01": [meal("Fish &amp; Chips", 14), meal("Water", 0)],
        "2024-12-24": [meal("Christmas dinner", 45), meal("Mulled wine", 4.5)],
        "2025-01-13": [meal("Pasta", 6), meal("Sushi", 22.9), meal("Bagel", 3)],
      }),
    });
    const rows = within(screen.getByRole("list", { name: "High-cost items" })).getAllByRole("listitem");
    expect(rows.map((row) => [row.querySelector("p")!.textContent, row.querySelector("span")!.textContent])).toEqual([
      ["Christmas dinner", "€45.00"],
      ["Sushi", "€22.90"],
      ["Fish & Chips", "€14.00"],
      ["Pasta", "€6.00"],
      ["Mulled wine", "€4.50"],
    ]);
    expect(rows[0].textContent).toContain(new Date(2024, 11, 24).toLocaleDateString());
  });

  // The list is kept between visits: a change to any day must still reach it.
  it("follows a change of the food log, on screen and on the next visit", async () => {
    const history = logged({ "2024-12-24": [meal("Christmas dinner", 45)], "2025-01-13": [meal("Sushi", 22.9)] });
    await open("2025-01-15", { logData: history });
    const names = () => within(screen.getByRole("list", { name: "High-cost items" })).getAllByRole("listitem").map((row) => row.querySelector("p")!.textContent);
    expect(names()).toEqual(["Christmas dinner", "Sushi"]);
    act(() => rootRecord("logData").set((log) => ({ ...log, ...logged({ "2023-02-02": [meal("Lobster", 60)] }) })));
    expect(names()).toEqual(["Lobster", "Christmas dinner", "Sushi"]);
    cleanup();
    await open("2025-01-15", { logData: history });
    expect(names()).toEqual(["Christmas dinner", "Sushi"]);
  });

  it("says so when no meal has a cost", async () => {
    await open("2025-01-15", { logData: logged({ "2025-01-13": [meal("Home soup"), meal("Tap water", 0)] }) });
    expect(screen.getByText("No food items with costs have been logged yet.")).toBeTruthy();
    expect(figure("Total This Week")).toBe("€0.00");
    expect(screen.getByText("You have €800.00 left this month.")).toBeTruthy();
  });
});

it("opens the budget section of the settings", async () => {
  const setView = await open("2025-01-15", {});
  expect(screen.getByRole("heading", { name: "Budget Tracker" })).toBeTruthy();
  fireEvent.click(screen.getByRole("button", { name: "Manage Budget" }));
  expect(setView).toHaveBeenCalledWith("settings", "budget");
});
