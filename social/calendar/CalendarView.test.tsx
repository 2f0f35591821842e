// @vitest-environment jsdom
import { act, cleanup, fireEvent, render, screen, within } from "@testing-library/react";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { setPlatformForTests } from "../../core/platform";
import type { CalendarEvent } from "../../core/records/calendar";
import { rootRecord } from "../../core/store/rootRecords";
import { bindRecordsWith } from "../../core/testing/records";
import { watchToasts, type ToastWatch } from "../../core/testing/toastWatch";
import { CalendarView } from "./CalendarView";

const noop = () => {};
const TODAY = "2025-01-31";
let toasts: ToastWatch;

const event = (id: number, title: string, startTime: string, category = "personal"): CalendarEvent => ({
  id, title, startTime, endTime: startTime, location: "", category, description: "",
});

async function open(records: Record<string, unknown> = {}) {
  const fake = await bindRecordsWith(records);
  render(<CalendarView viewKey="calendar" currentDate={TODAY} setView={noop} setCurrentDate={noop} workoutDuration="30" setWorkoutDuration={noop} />);
  return fake;
}

const days = () => screen.getByRole("list", { name: /^Days of / });
const dayCell = (label: RegExp) => within(days()).getByRole("button", { name: label });
const monthHeading = () => screen.getByRole("heading", { level: 3 }).textContent;
const topDialog = () => screen.getAllByRole("dialog").at(-1)!;
const field = (label: string) => within(topDialog()).getByLabelText(label) as HTMLInputElement;
const type = (label: string, value: string) => fireEvent.change(field(label), { target: { value } });
const click = (name: string, scope: HTMLElement = topDialog()) => fireEvent.click(within(scope).getByRole("button", { name }));
const settle = () => act(async () => new Promise((resolve) => setTimeout(resolve, 0)));

beforeEach(() => {
  vi.useFakeTimers({ toFake: ["Date"] });
  vi.setSystemTime(new Date(2025, 0, 31, 10, 0));
  toasts = watchToasts();
});
afterEach(() => {
  toasts.stop();
  cleanup();
  vi.useRealTimers();
  vi.restoreAllMocks();
  setPlatformForTests(null);
});

describe("the month grid", () => {
  it("starts at this month, marks today and steps one month at a time from the 31st", async () => {
    await open();
    expect(monthHeading()).toBe("January 2025");
    // 1 January 2025 is a Wednesday.
    expect(days().querySelectorAll("[data-blank]")).toHaveLength(2);
    expect(within(days()).getAllByRole("button")).toHaveLength(31);
    expect(dayCell(/January 31/).getAttribute("aria-current")).toBe("date");
    expect(within(days()).getAllByRole("button").filter((cell) => cell.hasAttribute("aria-current"))).toHaveLength(1);
    fireEvent.click(screen.getByRole("button", { name: "Next month" }));
    expect(monthHeading()).toBe("February 2025");
    expect(days().querySelectorAll("[data-blank]")).toHaveLength(5);
    fireEvent.click(screen.getByRole("button", { name: "Next month" }));
    expect(monthHeading()).toBe("March 2025");
    fireEvent.click(screen.getByRole("button", { name: "Previous month" }));
    fireEvent.click(screen.getByRole("button", { name: "Previous month" }));
    fireEvent.click(screen.getByRole("button", { name: "Previous month" }));
    expect(monthHeading()).toBe("December 2024");
  });

  it("shows two events of a busy day and then \"...\", reminders with a blue dot", async () => {
    await open({
      calendarEvents: {
        "2025-01-14": [event(1, "Standup", "09:00", "reminder"), event(2, "Lunch &amp; talk", "12:00"), event(3, "Gym", "18:00")],
        "2025-01-15": [event(4, "Dentist", "10:00", "health")],
      },
    });
    const busy = dayCell(/January 14, 3 events/);
    expect([...busy.querySelectorAll("[data-event-line]")].map((line) => line.textContent)).toEqual(["Standup", "Lunch & talk"]);
    expect(within(busy).getByText("...")).toBeTruthy();
    const dots = [...busy.querySelectorAll("[data-event-line] [aria-hidden]")].map((dot) => (dot as HTMLElement).style.backgroundColor);
    expect(dots).toEqual(["rgb(96, 165, 250)", "rgb(45, 212, 191)"]);
    const single = dayCell(/January 15, 1 event$/);
    expect(single.querySelectorAll("[data-event-line]")).toHaveLength(1);
    expect(within(single).queryByText("...")).toBeNull();
  });
});

describe("the day and event dialogs", () => {
  it("add, refuse, edit and delete an event of a day", async () => {
    await open();
    fireEvent.click(dayCell(/January 20/));
    expect(within(topDialog()).getByRole("heading").textContent).toBe("Monday, January 20");
    expect(within(topDialog()).getByText("No events for this day.")).toBeTruthy();

    click("Add event");
    expect(within(topDialog()).getByRole("heading").textContent).toBe("Add Event");
    expect([field("From").value, field("To").value]).toEqual(["12:00", "13:00"]);
    expect(within(topDialog()).getByRole("radio", { name: "Personal" }).getAttribute("aria-checked")).toBe("true");

    click("Save");
    expect(screen.getAllByRole("dialog")).toHaveLength(2);
    expect(toasts.shown).toEqual([]);

    type("Event Title", "Physio & stretch");
    type("Location (optional)", "Clinic");
    type("From", "14:00");
    type("To", "13:30");
    vi.spyOn(console, "warn").mockImplementation(() => {});
    click("Save");
    expect(within(topDialog()).getByRole("alert").textContent).toBe("End time cannot be earlier than start time.");
    expect(rootRecord("calendarEvents").get()).toEqual({});
    type("To", "14:45");
    expect(within(topDialog()).queryByRole("alert")).toBeNull();
    fireEvent.click(within(topDialog()).getByRole("radio", { name: "Health" }));
    click("Save");

    expect(toasts.last()).toEqual(["Event added!", "success"]);
    expect(screen.getAllByRole("dialog")).toHaveLength(1);
    const row = within(topDialog()).getByRole("listitem");
    expect(row.textContent).toContain("14:00|14:45");
    expect(within(row).getByText("Physio & stretch")).toBeTruthy();
    expect(within(row).getByText("Clinic")).toBeTruthy();
    expect((row.querySelector("[data-dot]") as HTMLElement).style.backgroundColor).toBe("rgb(239, 68, 68)");
    expect(dayCell(/January 20, 1 event/).textContent).toContain("Physio & stretch");

    click("Edit Physio & stretch");
    expect(within(topDialog()).getByRole("heading").textContent).toBe("Edit Event");
    expect([field("Event Title").value, field("From").value, field("Location (optional)").value]).toEqual(["Physio & stretch", "14:00", "Clinic"]);
    type("Event Title", "Physio");
    click("Save");
    expect(toasts.last()).toEqual(["Event updated!", "success"]);
    const stored = rootRecord("calendarEvents").get()["2025-01-20"];
    expect(stored.map((saved) => [saved.title, saved.category])).toEqual([["Physio", "health"]]);

    click("Delete Physio");
    expect(toasts.last()).toEqual(["Event deleted!", "success"]);
    expect(within(topDialog()).getByText("No events for this day.")).toBeTruthy();
    expect(rootRecord("calendarEvents").get()).toEqual({});
    expect(dayCell(/January 20$/).querySelectorAll("[data-event-line]")).toHaveLength(0);
  });

  it("each opening of the form starts from the defaults again", async () => {
    await open();
    fireEvent.click(dayCell(/January 20/));
    click("Add event");
    type("Event Title", "Half typed");
    type("From", "08:00");
    fireEvent.keyDown(document, { key: "Escape" });
    expect(screen.getAllByRole("dialog")).toHaveLength(1);
    click("Add event");
    expect([field("Event Title").value, field("From").value]).toEqual(["", "12:00"]);
  });
});

describe("the iCalendar buttons", () => {
  it("imports a chosen file and shows what came in", async () => {
    const fake = await open();
    fake.state.fileToOpen = {
      name: "team.ics",
      text: "BEGIN:VCALENDAR\r\nBEGIN:VEVENT\r\nUID:t1\r\nDTSTART:20250128T090000\r\nSUMMARY:Review\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n",
    };
    fireEvent.click(screen.getByRole("button", { name: "Import .ics" }));
    await settle();
    expect(toasts.last()).toEqual(["Imported 1 event.", "success"]);
    expect(dayCell(/January 28, 1 event/).textContent).toContain("Review");
  });

  it("shows why a file was refused", async () => {
    const fake = await open();
    fake.state.fileToOpen = { name: "notes.ics", text: "just some notes" };
    fireEvent.click(screen.getByRole("button", { name: "Import .ics" }));
    await settle();
    expect(toasts.last()).toEqual(["Not an iCalendar file.", "error"]);
  });

  it("exports the events to a file", async () => {
    const fake = await open({ calendarEvents: { "2025-01-14": [event(1, "Standup", "09:00")] } });
    fireEvent.click(screen.getByRole("button", { name: "Export .ics" }));
    await settle();
    expect(toasts.last()).toEqual(["Calendar exported!", "success"]);
    expect(fake.state.savedFiles.map((file) => file.suggestedName)).toEqual(["fenruda-calendar.ics"]);
  });
});
