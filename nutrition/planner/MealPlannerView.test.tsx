// @vitest-environment jsdom
import { act, cleanup, fireEvent, screen, within } from "@testing-library/react";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { addMeal } from "../../core/dayLog/mealOperations";
import { setPlatformForTests } from "../../core/platform";
import type { MealEntry, MealPlan } from "../../core/records/foodLog";
import { dayKey } from "../../core/store/dates";
import { rootRecord } from "../../core/store/rootRecords";
import { writesOf } from "../../core/testing/records";
import { watchToasts, type ToastWatch } from "../../core/testing/toastWatch";
import { flushPendingWrites } from "../../core/store/writeScheduler";
import { dayBar, dayColumn, openPlanner, slotNames, weekTitle } from "./testSupport";

const entry = (id: number, name: string, calories: number) => ({ id, name, calories, protein: 1, carbs: 0, fat: 0 });
const plan = () => rootRecord("mealPlan").get();
const headings = () => within(screen.getByRole("region", { name: "Planner" })).getAllByRole("region").map((column) => column.getAttribute("aria-label"));

const typeSearch = (text: string) => fireEvent.change(screen.getByPlaceholderText("Search for food..."), { target: { value: text } });
const addTo = (heading: string, slot: string) => fireEvent.click(within(dayColumn(heading)).getByRole("button", { name: `Add to ${slot}` }));
const addDialog = () => screen.queryByRole("dialog", { name: "Add Meal to Plan" });
const resultNames = () => within(screen.getByRole("list", { name: "Search Results" })).getAllByRole("listitem").map((row) => row.textContent);

let toasts: ToastWatch;

beforeEach(() => {
  vi.useFakeTimers({ toFake: ["Date", "setTimeout", "clearTimeout"] });
  // A Sunday: its week began on Monday 2 March.
  vi.setSystemTime(new Date(2026, 2, 8, 10, 0));
  toasts = watchToasts();
});
afterEach(() => {
  cleanup();
  toasts.stop();
  vi.useRealTimers();
  vi.restoreAllMocks();
  setPlatformForTests(null);
});

describe("the week shown", () => {
  it("opens on a Sunday at the week that began the Monday before, Monday first", async () => {
    await openPlanner();
    expect(weekTitle()).toBe("Mar 2 - Mar 8");
    expect(headings()).toEqual(["Mon 2", "Tue 3", "Wed 4", "Thu 5", "Fri 6", "Sat 7", "Sun 8"]);
    expect(within(dayColumn("Mon 2")).getAllByRole("heading", { level: 4 }).map((h) => h.textContent)).toEqual(["Breakfast", "Lunch", "Dinner", "Snacks"]);
  });

  it("moves a week at a time either way, across a month end, showing that week's plan", async () => {
    await openPlanner({ mealPlan: { "2026-03-10": { lunch: [entry(1, "Soup", 250)] }, "2026-02-27": { dinner: [entry(2, "Curry", 700)] } } });
    fireEvent.click(screen.getByRole("button", { name: "Next week" }));
    expect(weekTitle()).toBe("Mar 9 - Mar 15");
    expect(slotNames("Tue 10", "Lunch")).toEqual(["Soup"]);
    for (let i = 0; i < 2; i++) fireEvent.click(screen.getByRole("button", { name: "Previous week" }));
    expect(weekTitle()).toBe("Feb 23 - Mar 1");
    expect(headings()).toEqual(["Mon 23", "Tue 24", "Wed 25", "Thu 26", "Fri 27", "Sat 28", "Sun 1"]);
    expect(slotNames("Fri 27", "Dinner")).toEqual(["Curry"]);
    expect(slotNames("Tue 24", "Lunch")).toEqual([]);
  });

  it("shows each entry's name as typed and its calories rounded", async () => {
    await openPlanner({ mealPlan: { "2026-03-03": { breakfast: [entry(1, "Mac &amp; Cheese &lt;3", 512.6)] } } });
    const item = within(dayColumn("Tue 3")).getByRole("listitem");
    expect(item.textContent).toBe("Mac & Cheese <3513 kcal");
    expect(within(item).getByRole("button", { name: "Remove Mac & Cheese <3" })).toBeTruthy();
  });
});

describe("day totals against the calorie goal", () => {
  it.each([
    ["over the goal: the true total and a full bar", 2000, [1800, 800.4], "2600 kcal", 100],
    ["under the goal: the share of it", 2000, [500], "500 kcal", 25],
    ["a goal of 0: an empty bar", 0, [500], "500 kcal", 0],
    ["nothing planned", 2000, [], "0 kcal", 0],
  ])("%s", async (_, goal, calories, total, percent) => {
    const lists = { breakfast: calories.map((kcal, i) => entry(i + 1, `meal ${i}`, kcal)), lunch: [], dinner: [], snacks: [] };
    await openPlanner({ goals: { calories: goal }, mealPlan: { "2026-03-04": lists } });
    expect(within(dayColumn("Wed 4")).getByText(total, { selector: "footer p" })).toBeTruthy();
    expect(dayBar("Wed 4").getAttribute("aria-valuenow")).toBe(String(percent));
    expect((dayBar("Wed 4").firstElementChild as HTMLElement).style.width).toBe(`${percent}%`);
  });
});

describe("adding from the search", () => {
  it("searches 500 ms after typing, recipes first, and adds a copy to a new day with four lists", async () => {
    const fake = await openPlanner({ customMeals: [{ id: "custom-1", name: "Apple Crumble", calories: 420, imageUrl: "picture:abc" }] });
    addTo("Tue 3", "Dinner");
    expect(addDialog()).toBeTruthy();
    typeSearch("apple");
    expect(screen.getByText("Searching...")).toBeTruthy();
    act(() => vi.advanceTimersByTime(499));
    expect(screen.queryByRole("list", { name: "Search Results" })).toBeNull();
    act(() => vi.advanceTimersByTime(1));
    expect(screen.queryByText("Searching...")).toBeNull();
    expect(resultNames()).toEqual(["Apple Crumble420 kcal", "Apple95 kcal"]);

    const addedAt = Date.now();
    fireEvent.click(screen.getByRole("button", { name: "Add Apple Crumble" }));
    expect(addDialog()).toBeNull();
    expect(plan()).toEqual({
      "2026-03-03": { breakfast: [], lunch: [], dinner: [{ id: addedAt, name: "Apple Crumble", calories: 420 }], snacks: [] },
    });
    expect(slotNames("Tue 3", "Dinner")).toEqual(["Apple Crumble"]);
    expect(toasts.shown).toEqual([]);
    await act(async () => flushPendingWrites());
    expect(writesOf(fake, "mealPlan")).toBe(1);
  });

  it("keeps the search text and results when the dialog closes and opens again, for another slot", async () => {
    await openPlanner();
    addTo("Mon 2", "Breakfast");
    typeSearch("bana");
    act(() => vi.advanceTimersByTime(500));
    fireEvent.click(within(addDialog() as HTMLElement).getByRole("button", { name: "Close" }));
    expect(addDialog()).toBeNull();
    addTo("Sun 8", "Snacks");
    expect((screen.getByPlaceholderText("Search for food...") as HTMLInputElement).value).toBe("bana");
    expect(resultNames()).toEqual(["Banana105 kcal"]);
    fireEvent.click(screen.getByRole("button", { name: "Add Banana" }));
    expect(plan()["2026-03-08"].snacks).toEqual([expect.objectContaining({ name: "Banana", calories: 105, serving_grams: 118 })]);
    expect(plan()["2026-03-02"]).toBeUndefined();
  });

  it("clears the results at once when the text is emptied, and says when nothing matches", async () => {
    await openPlanner();
    addTo("Mon 2", "Lunch");
    typeSearch("zzqx");
    act(() => vi.advanceTimersByTime(500));
    expect(screen.getByText("No foods found for 'zzqx'")).toBeTruthy();
    typeSearch("egg");
    typeSearch("");
    expect(screen.queryByText("Searching...")).toBeNull();
    act(() => vi.advanceTimersByTime(500));
    expect(screen.queryByRole("list", { name: "Search Results" })).toBeNull();
    expect(screen.queryByText(/No foods found/)).toBeNull();
  });
});

describe("the link with the food log", () => {
  const logged: MealEntry = { id: 1_772_900_000_000, name: "Porridge", calories: 300, protein: 10, carbs: 50, fat: 5, mealType: "Lunch" };

  it("shows a food logged for a day in that day's slot", async () => {
    await openPlanner();
    act(() => addMeal("2026-03-05", logged));
    expect(slotNames("Thu 5", "Lunch")).toEqual(["Porridge"]);
    expect(within(dayColumn("Thu 5")).getByText("300 kcal", { selector: "footer p" })).toBeTruthy();
  });

  it("removes from the plan only: the log keeps the entry", async () => {
    await openPlanner();
    act(() => addMeal("2026-03-05", logged));
    const logBefore = rootRecord("logData").get();
    fireEvent.click(within(dayColumn("Thu 5")).getByRole("button", { name: "Remove Porridge" }));
    expect(plan()["2026-03-05"]).toEqual({ breakfast: [], lunch: [], dinner: [], snacks: [] });
    expect(rootRecord("logData").get()).toBe(logBefore);
    expect(rootRecord("logData").get()["2026-03-05"].meals).toEqual([logged]);
    expect(toasts.shown).toEqual([]);
  });

  it("removes the entry clicked when two share an id", async () => {
    await openPlanner({ mealPlan: { "2026-03-05": { lunch: [entry(7, "First", 100), entry(7, "Second", 200)] } } });
    fireEvent.click(within(dayColumn("Thu 5")).getByRole("button", { name: "Remove Second" }));
    expect(slotNames("Thu 5", "Lunch")).toEqual(["First"]);
  });
});

describe("a plan of five years", () => {
  // Every day from 2021 to 2026, so a scan of the record would show at once.
  function longPlan(): MealPlan {
    const days: MealPlan = {};
    for (let date = new Date(2021, 0, 1, 12); date < new Date(2026, 11, 31); date.setDate(date.getDate() + 1)) {
      days[dayKey(date)] = { breakfast: [entry(date.getTime(), "Oats", 300)], lunch: [], dinner: [], snacks: [] };
    }
    return days;
  }

  it("looks up only the seven days shown when the week changes", async () => {
    await openPlanner({ mealPlan: longPlan() });
    const looked: string[] = [];
    let scans = 0;
    const watched = new Proxy(plan(), {
      get(target, key, receiver) {
        if (typeof key === "string") looked.push(key);
        return Reflect.get(target, key, receiver);
      },
      ownKeys(target) {
        scans++;
        return Reflect.ownKeys(target);
      },
    });
    act(() => rootRecord("mealPlan").set(watched));
    flushPendingWrites();
    looked.length = 0;
    scans = 0;
    fireEvent.click(screen.getByRole("button", { name: "Next week" }));
    fireEvent.click(screen.getByRole("button", { name: "Next week" }));
    expect(weekTitle()).toBe("Mar 16 - Mar 22");
    expect(scans).toBe(0);
    expect(new Set(looked)).toEqual(new Set(["2026-03-09", "2026-03-10", "2026-03-11", "2026-03-12", "2026-03-13", "2026-03-14", "2026-03-15", "2026-03-16", "2026-03-17", "2026-03-18", "2026-03-19", "2026-03-20", "2026-03-21", "2026-03-22"]));
    expect(slotNames("Mon 16", "Breakfast")).toEqual(["Oats"]);
  });
});
