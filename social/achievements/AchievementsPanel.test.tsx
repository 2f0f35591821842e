// @vitest-environment jsdom
import { cleanup, fireEvent, render, screen, within } from "@testing-library/react";
import { afterEach, describe, expect, it } from "vitest";
import { achievementDefinitions, achievementIds } from "./achievementDefinitions";
import { AchievementsPanel } from "./AchievementsPanel";

afterEach(cleanup);

// 2 May 2024, 09:05 local time.
const UNLOCKED_AT = new Date(2024, 4, 2, 9, 5).toISOString();

function renderPanel() {
  render(
    <AchievementsPanel
      achievements={[
        { id: "log_1_day", date: UNLOCKED_AT },
        // Left by another version: no tile, no error.
        { id: "retired_badge", date: UNLOCKED_AT },
        // A list edited by hand: the first unlock counts.
        { id: "log_1_day", date: new Date(2025, 0, 1).toISOString() },
        { id: "perfect_week", date: "not a date" },
      ]}
    />,
  );
  return screen.getAllByRole("listitem");
}

const tileNamed = (name: string) => screen.getAllByRole("listitem").find((tile) => tile.textContent?.includes(name))!;

describe("the badge grid", () => {
  it("shows every badge in table order, unlocked ones with their date and a button", () => {
    const tiles = renderPanel();
    expect(screen.getByRole("heading", { name: "Achievements" })).toBeTruthy();
    expect(tiles).toHaveLength(achievementIds.length);
    const names = achievementIds.map((id) => achievementDefinitions[id].name);
    expect(tiles.map((tile) => names.find((name) => tile.textContent?.startsWith(name)))).toEqual(names);
    const firstStep = tileNamed("First Step");
    expect(within(firstStep).getByRole("button").textContent).toBe("First Step5/2/2024");
    expect(within(tileNamed("Perfect Week")).getByRole("button").textContent).toBe("Perfect Week");
    expect(screen.getAllByRole("button")).toHaveLength(2);
  });

  it("describes every tile, locked or not, in its tooltip", () => {
    renderPanel();
    const locked = within(tileNamed("Centurion")).getByText("Centurion").closest("[aria-describedby]")!;
    expect(document.getElementById(locked.getAttribute("aria-describedby")!)?.textContent).toBe("Log 100 workouts.");
    expect(within(tileNamed("First Step")).getByRole("button", { description: "Log your first meal." })).toBeTruthy();
  });

  it("opens the dialog of an unlocked badge with the moment in full, and a locked one opens nothing", () => {
    renderPanel();
    fireEvent.click(within(tileNamed("Centurion")).getByText("Centurion"));
    expect(screen.queryByRole("dialog")).toBeNull();

    fireEvent.click(within(tileNamed("First Step")).getByRole("button"));
    const dialog = screen.getByRole("dialog", { name: "Achievement Unlocked" });
    expect(within(dialog).getByRole("heading", { name: "First Step" })).toBeTruthy();
    expect(within(dialog).getByText("Log your first meal.")).toBeTruthy();
    expect(within(dialog).getByText("Achieved on").nextSibling?.textContent).toBe("May 2, 2024 at 9:05 AM");

    fireEvent.keyDown(document, { key: "Escape" });
    expect(screen.queryByRole("dialog")).toBeNull();
  });
});
