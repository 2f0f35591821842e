// @vitest-environment jsdom
import { act, cleanup, render, screen, within } from "@testing-library/react";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { shiftDayKey } from "../../core/dayLog/dayKeys";
import { saveJournalEntry } from "../../core/dayLog/wellbeingOperations";
import { setPlatformForTests } from "../../core/platform";
import { parseDayKey } from "../../core/store/dates";
import { bindRecordsWith } from "../../core/testing/records";
import { ActivityFeedView } from "./ActivityFeedView";

// Stands in for the browser's watcher: the test says when the end of the list comes into sight.
let watchers: Array<(entries: Array<{ isIntersecting: boolean }>) => void> = [];
class FakeIntersectionObserver {
  constructor(private readonly callback: (entries: Array<{ isIntersecting: boolean }>) => void) {}
  observe() {
    watchers.push(this.callback);
  }
  disconnect() {
    watchers = watchers.filter((watcher) => watcher !== this.callback);
  }
}
const endComesIntoSight = () => act(() => watchers.forEach((watcher) => watcher([{ isIntersecting: true }])));

const renderView = () =>
  render(<ActivityFeedView viewKey="activity" currentDate="2024-05-02" setView={() => {}} setCurrentDate={() => {}} workoutDuration="30" setWorkoutDuration={() => {}} />);
async function open(records: Record<string, unknown> = {}) {
  await bindRecordsWith(records);
  renderView();
}

// The end marker is hidden from the accessibility tree, so it is no row here.
const rows = () => within(screen.getByRole("list", { name: "Activity" })).queryAllByRole("listitem");
const longDate = (day: string) => parseDayKey(day).toLocaleDateString(undefined, { year: "numeric", month: "long", day: "numeric" });
const meal = { id: 1, name: "Soup", calories: 200, protein: 5, carbs: 20, fat: 5, mealType: "Lunch" };

beforeEach(() => {
  watchers = [];
  vi.stubGlobal("IntersectionObserver", FakeIntersectionObserver);
});
afterEach(() => {
  cleanup();
  vi.unstubAllGlobals();
  setPlatformForTests(null);
});

describe("ActivityFeedView", () => {
  it("says the feed is empty while nothing is logged, also with days that hold no meals", async () => {
    await open({ logData: { "2024-05-02": { meals: [], water: 4 } }, journal: { "2024-05-02": { note: "", mood: null } } });
    expect(screen.getByRole("heading", { name: "My Activity Feed" })).toBeTruthy();
    expect(screen.getByText("Your Activity Feed is Empty")).toBeTruthy();
    expect(screen.getByText("Log meals, workouts, or write in your journal to see your progress here.")).toBeTruthy();
    expect(screen.queryByRole("list", { name: "Activity" })).toBeNull();
  });

  it("tells each item as a sentence starting with a bold You, dated in the long form", async () => {
    await open({
      logData: { "2024-05-01": { meals: [meal] } },
      journal: { "2024-05-02": { note: "", mood: "happy" } },
    });
    expect(rows().map((row) => row.textContent)).toEqual([
      `😊You Felt happy.${longDate("2024-05-02")}`,
      `🍽️You Logged 1 meal(s).${longDate("2024-05-01")}`,
    ]);
    for (const row of rows()) expect(row.querySelector("strong")?.textContent).toBe("You");
  });

  it("follows a record change while open and after leaving and coming back", async () => {
    await open({ logData: { "2024-05-01": { meals: [meal] } } });
    act(() => {
      saveJournalEntry("2024-05-02", "", "sad");
    });
    expect(rows().map((row) => row.querySelector("p")?.textContent)).toEqual(["You Felt sad.", "You Logged 1 meal(s)."]);
    cleanup();
    act(() => {
      saveJournalEntry("2024-05-02", "", null);
    });
    renderView();
    expect(rows().map((row) => row.querySelector("p")?.textContent)).toEqual(["You Logged 1 meal(s)."]);
  });

  it("draws a screenful of a long history first and more as the end scrolls into sight", async () => {
    const logData = Object.fromEntries(Array.from({ length: 60 }, (_, back) => [shiftDayKey("2024-05-02", -back), { meals: [meal] }]));
    await open({ logData });
    expect(rows()).toHaveLength(24);
    expect(rows()[0].textContent).toContain(longDate("2024-05-02"));
    endComesIntoSight();
    expect(rows()).toHaveLength(48);
    endComesIntoSight();
    expect(rows()).toHaveLength(60);
    expect(rows()[59].textContent).toContain(longDate(shiftDayKey("2024-05-02", -59)));
  });
});
