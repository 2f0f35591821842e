// @vitest-environment jsdom
import { cleanup, fireEvent, render, screen, waitFor, within } from "@testing-library/react";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { USER_ID_KEY } from "../../core/identity/userId";
import { setPlatformForTests } from "../../core/platform";
import type { FriendCard } from "../../core/records/friends";
import { rootRecord } from "../../core/store/rootRecords";
import { bindStoredRecords, stored } from "../../core/testing/records";
import { watchToasts, type ToastWatch } from "../../core/testing/toastWatch";
import { FriendsView } from "./FriendsView";

// 2025-03-04 12:00 local time.
const NOW = new Date(2025, 2, 4, 12, 0);
const HOUR = 60 * 60 * 1000;
const hoursAgo = (hours: number) => new Date(NOW.getTime() - hours * HOUR).toISOString();

const card = (fields: Partial<FriendCard> & { name?: string; picture?: string | null } = {}): FriendCard => ({
  friendId: fields.friendId ?? "22222222",
  exportedAt: fields.exportedAt ?? hoursAgo(1),
  profile: fields.profile ?? { name: fields.name ?? "Bo", profilePicture: fields.picture ?? null, weight: 80, height: 180, goalWeight: 75 },
  goals: fields.goals ?? { calories: 2000 },
  ...("todayLog" in fields ? (fields.todayLog === undefined ? {} : { todayLog: fields.todayLog }) : { todayLog: { date: "2025-03-04", caloriesConsumed: 1500 } }),
});

let toasts: ToastWatch;

async function open(friends: FriendCard[]) {
  const fake = await bindStoredRecords({ [USER_ID_KEY]: "9f3a12bc", friends: stored(friends), profile: stored({ name: "Ann", weight: 64 }) });
  render(<FriendsView viewKey="friends" currentDate="2025-03-01" setView={() => {}} setCurrentDate={() => {}} workoutDuration="30" setWorkoutDuration={() => {}} />);
  return fake;
}

const tiles = () => within(screen.getByRole("list", { name: "Friends" })).getAllByRole("listitem");
const tileOf = (name: string) => tiles().find((tile) => within(tile).queryByText(name, { exact: true }) !== null)!;
const figure = (tile: HTMLElement, name: string) => tile.querySelector(`[data-figure='${name}']`)!.textContent;
const dialog = () => screen.getByRole("dialog");
const box = (label: string) => within(dialog()).getByText(label, { selector: "dt" }).nextElementSibling as HTMLElement;

beforeEach(() => {
  vi.useFakeTimers({ toFake: ["Date"] });
  vi.setSystemTime(NOW);
  toasts = watchToasts();
});

afterEach(() => {
  cleanup();
  toasts.stop();
  vi.useRealTimers();
  vi.restoreAllMocks();
  setPlatformForTests(null);
});

describe("the friend tiles", () => {
  it("shows the empty card while there are no friends", async () => {
    await open([]);
    expect(screen.getByText("No Friends Yet")).toBeTruthy();
    expect(screen.getByText("Import a friend's card to see their progress here.")).toBeTruthy();
  });

  it.each([
    [23, false],
    [25, true],
  ])("marks a card exported %i hours ago as outdated: %s", async (hours, isOutdated) => {
    await open([card({ exportedAt: hoursAgo(hours) })]);
    expect(within(tileOf("Bo")).queryByText("Outdated") !== null).toBe(isOutdated);
  });

  it.each<[string, Partial<FriendCard>, string, number, string]>([
    ["over the goal: a full bar, both figures as sent", { goals: { calories: 2000 }, todayLog: { date: "2025-03-04", caloriesConsumed: 2600 } }, "2600 / 2000 kcal", 100, "100%"],
    ["below the goal", { goals: { calories: 2000 }, todayLog: { date: "2025-03-04", caloriesConsumed: 500 } }, "500 / 2000 kcal", 25, "25%"],
    ["without a goal or a day's log: an empty bar", { goals: {}, todayLog: undefined }, "0 / 0 kcal", 0, "0%"],
    ["with a goal of 0", { goals: { calories: 0 }, todayLog: { date: "2025-03-04", caloriesConsumed: 300 } }, "300 / 0 kcal", 0, "0%"],
  ])("shows the calories %s", async (_case, fields, figures, share, width) => {
    await open([card(fields)]);
    const tile = tileOf("Bo");
    expect(within(tile).getByText("Calories Today")).toBeTruthy();
    expect(figure(tile, "calories")).toBe(figures);
    const bar = within(tile).getByRole("progressbar");
    expect(bar.getAttribute("aria-valuenow")).toBe(String(share));
    expect((bar.firstElementChild as HTMLElement).style.width).toBe(width);
  });

  it.each([
    [75, "75 kg"],
    [undefined, "N/A kg"],
  ])("shows a goal weight of %s as %s", async (goalWeight, text) => {
    await open([card({ profile: { name: "Bo", profilePicture: null, goalWeight } })]);
    expect(figure(tileOf("Bo"), "goalWeight")).toBe(text);
  });

  it("shows a name holding markup as the text it is", async () => {
    await open([card({ name: "&lt;img src=x onerror=alert(1)&gt;&lt;script&gt;" })]);
    expect(tileOf("<img src=x onerror=alert(1)><script>")).toBeTruthy();
    expect(document.querySelector("script")).toBeNull();
    expect(within(tileOf("<img src=x onerror=alert(1)><script>")).queryByRole("img")).toBeNull();
  });

  it("shows the friend's picture, or the placeholder without one", async () => {
    await open([card({ friendId: "11111111", name: "Ann", picture: `picture:${"a".repeat(64)}` }), card({ name: "Bo" })]);
    await waitFor(() => expect(tileOf("Ann").querySelector("img")?.getAttribute("src")).toBe(`memory://pictures/${"a".repeat(64)}?size=thumb`));
    expect(tileOf("Bo").querySelector("img")).toBeNull();
  });
});

describe("the friend's profile", () => {
  it("opens from the tile with the figures, the BMI in its category's colour and the export time", async () => {
    const exportedAt = hoursAgo(2);
    await open([card({ exportedAt, profile: { name: "Bo &amp; Co", profilePicture: null, weight: 80, height: 180, goalWeight: 75 } })]);
    fireEvent.click(screen.getByRole("button", { name: "Open Bo & Co's profile" }));
    expect(within(dialog()).getByText("Bo & Co's Profile")).toBeTruthy();
    expect(box("Current Weight").textContent).toBe("80 kg");
    expect(box("Goal Weight").textContent).toBe("75 kg");
    expect(box("BMI").textContent).toBe("24.7");
    expect(box("BMI Category").textContent).toBe("Normal");
    expect(box("BMI").style.color).toBe("rgb(74, 222, 128)");
    expect(box("BMI Category").style.color).toBe("rgb(74, 222, 128)");
    expect(box("Calories Consumed (Today)").textContent).toBe("1500 / 2000 kcal");
    expect(within(dialog()).getByText(`Last updated: ${new Date(exportedAt).toLocaleString()}`)).toBeTruthy();
  });

  it("shows N/A for the BMI of a card without a height", async () => {
    await open([card({ profile: { name: "Bo", profilePicture: null, weight: 80 } })]);
    fireEvent.click(screen.getByRole("button", { name: "Open Bo's profile" }));
    expect(box("BMI").textContent).toBe("N/A");
    expect(box("BMI Category").textContent).toBe("N/A");
    expect(box("Goal Weight").textContent).toBe("N/A kg");
  });

  it("says Last Log for a card of yesterday, while its tile still reads Calories Today", async () => {
    await open([card({ exportedAt: hoursAgo(20), todayLog: { date: "2025-03-03", caloriesConsumed: 1800 } })]);
    expect(within(tileOf("Bo")).getByText("Calories Today")).toBeTruthy();
    fireEvent.click(screen.getByRole("button", { name: "Open Bo's profile" }));
    expect(box("Calories Consumed (Last Log)").textContent).toBe("1800 / 2000 kcal");
  });
});

describe("the buttons", () => {
  it("imports a chosen card into a new tile", async () => {
    const fake = await open([]);
    fake.state.fileToOpen = { name: "cy.json", text: JSON.stringify({ ...card({ friendId: "33333333", name: "Cy" }), exportedAt: hoursAgo(30) }) };
    fireEvent.click(screen.getByRole("button", { name: "Import" }));
    await waitFor(() => expect(toasts.last()).toEqual(["Cy added as a friend!", "success"]));
    expect(within(tileOf("Cy")).getByText("Outdated")).toBeTruthy();
  });

  it("removes a friend from the tile's delete button without opening the profile", async () => {
    await open([card({ friendId: "11111111", name: "Ann" }), card({ name: "Bo" })]);
    fireEvent.click(screen.getByRole("button", { name: "Remove Ann" }));
    expect(toasts.last()).toEqual(["Friend removed.", "success"]);
    expect(tiles()).toHaveLength(1);
    expect(screen.queryByRole("dialog")).toBeNull();
    expect(rootRecord("friends").get().map((friend) => friend.friendId)).toEqual(["22222222"]);
  });

  it.each([
    ["tells of an exported card", false, ["Friend Card exported!", "success"]],
    ["says nothing when the save dialog is cancelled", true, undefined],
  ])("%s", async (_case, cancelSave, toast) => {
    const fake = await open([]);
    fake.state.cancelSave = cancelSave;
    const exportButton = screen.getByRole("button", { name: "Export My Card" });
    fireEvent.click(exportButton);
    expect((exportButton as HTMLButtonElement).disabled).toBe(true);
    await waitFor(() => expect((exportButton as HTMLButtonElement).disabled).toBe(false));
    expect(toasts.last()).toEqual(toast);
  });
});
