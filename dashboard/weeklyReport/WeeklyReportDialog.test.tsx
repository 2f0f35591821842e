// @vitest-environment jsdom
import { act, cleanup, fireEvent, render, screen, within } from "@testing-library/react";
import { afterAll, afterEach, describe, expect, it } from "vitest";
import { WeeklyReportWindow } from "./WeeklyReportDialog";
import { closeWeeklyReport, openWeeklyReport, weeklyReportWindow } from "./weeklyReportWindow";

// West of UTC a day key read as a UTC date falls on the day before.
const zone = process.env.TZ;
process.env.TZ = "America/Los_Angeles";
afterAll(() => {
  if (zone === undefined) delete process.env.TZ;
  else process.env.TZ = zone;
});

const REPORT = { avgCalories: 1843, totalWorkouts: 5, weekOf: "2024-06-03" };

const dialog = () => screen.getByRole("dialog");
const open = () => {
  render(<WeeklyReportWindow />);
  act(() => openWeeklyReport(REPORT));
};

afterEach(() => {
  cleanup();
  act(() => closeWeeklyReport());
});

describe("the weekly report window", () => {
  it("is not drawn until a report is opened", () => {
    render(<WeeklyReportWindow />);
    expect(screen.queryByRole("dialog")).toBeNull();
  });

  it("shows the week's Monday in the local date format and the two figures", () => {
    open();
    expect(screen.getByRole("dialog", { name: `Weekly Report: ${new Date(2024, 5, 3).toLocaleDateString()}` })).toBeTruthy();
    const body = within(dialog());
    expect(body.getByRole("heading", { name: "Great Job Last Week!" })).toBeTruthy();
    expect(body.getByText("Here's a summary of your achievements.")).toBeTruthy();
    expect(body.getByText("Avg. Daily Calories").previousElementSibling?.textContent).toBe("1843");
    expect(body.getByText("Total Workouts").previousElementSibling?.textContent).toBe("5");
    expect(body.getByText("Keep up the fantastic work this week. Consistency is key to reaching your goals!")).toBeTruthy();
    expect(dialog().querySelector("svg.lucide-trophy")?.getAttribute("class")).toContain("text-yellow-400");
  });

  it.each([
    ["Got it!", () => fireEvent.click(within(dialog()).getByRole("button", { name: "Got it!" }))],
    ["the close button", () => fireEvent.click(within(dialog()).getByRole("button", { name: "Close" }))],
    ["Escape", () => fireEvent.keyDown(document, { key: "Escape" })],
  ])("closes with %s, keeping the report's data", (_case, close) => {
    open();
    act(close);
    expect(screen.queryByRole("dialog")).toBeNull();
    expect(weeklyReportWindow.get()).toEqual({ report: REPORT, isOpen: false });
  });
});
