import { readFile } from "node:fs/promises";
import { describe, expect, it } from "vitest";
import { todayKey } from "../../core/store/dates";
import { AppPage, ONBOARDED_PROFILE } from "./appPage";
import { pageSession } from "./pageSession";

let app: AppPage;
const pages = pageSession();

const today = todayKey();
const thisMonth = today.slice(0, 7);
const compactMonth = thisMonth.replace("-", "");
const dayOfMonth = (day: number) => `${thisMonth}-${String(day).padStart(2, "0")}`;
const dayNumber = (key: string) => Number(key.slice(8));

async function openCalendar(options: { width?: number; seed?: Record<string, unknown> } = {}): Promise<void> {
  app = await pages.open({ width: options.width, seed: { profile: ONBOARDED_PROFILE, ...options.seed } });
  await app.waitPastSplash();
  await app.goTo("Calendar");
  await expect.poll(() => app.shownView().getAttribute("data-view")).toBe("calendar");
}

const view = () => app.page.locator("[data-view='calendar']");
const dayCells = () => view().getByRole("list", { name: /^Days of / }).getByRole("button");
// The cell of a day of the shown month: cells are in day order after the blanks.
const cellOf = (key: string) => dayCells().nth(dayNumber(key) - 1);
const dialogs = () => app.page.getByRole("dialog");
const topDialog = () => dialogs().last();

async function addEvent(title: string, from: string, to: string, category = "Personal", location = ""): Promise<void> {
  await topDialog().getByRole("button", { name: "Add event" }).click();
  const form = topDialog();
  await form.getByRole("heading", { name: "Add Event" }).waitFor();
  await form.getByLabel("Event Title").fill(title);
  await form.getByLabel("From").fill(from);
  await form.getByLabel("To").fill(to);
  if (location) await form.getByLabel("Location (optional)").fill(location);
  await form.getByRole("radio", { name: category }).click();
  await form.getByRole("button", { name: "Save" }).click();
}

const rowTitles = () => topDialog().getByRole("listitem").locator("p.font-bold").allTextContents();

describe("calendar", () => {
  it("adds, orders, edits and deletes events of today through the dialogs", async () => {
    await openCalendar();
    const todayCell = view().locator("[aria-current='date']");
    await todayCell.click();
    await topDialog().getByText("No events for this day.").waitFor();

    await addEvent("Team lunch", "12:30", "13:30", "Social", "Canteen");
    await app.toast("Event added!").waitFor();
    await addEvent("Early run", "07:15", "08:00", "Fitness");
    await app.toast("Event added!").waitFor();
    await expect.poll(rowTitles).toEqual(["Early run", "Team lunch"]);
    expect(await topDialog().getByRole("listitem").first().textContent()).toContain("07:15|08:00");

    await addEvent("Backwards", "15:00", "14:00");
    await topDialog().getByRole("alert").getByText("End time cannot be earlier than start time.").waitFor();
    expect(await dialogs().count()).toBe(2);
    await app.page.screenshot({ path: "/tmp/calendar-event-dialog.png" });
    await topDialog().getByRole("button", { name: "Close" }).click();

    await topDialog().getByRole("button", { name: "Edit Team lunch" }).click();
    await topDialog().getByRole("heading", { name: "Edit Event" }).waitFor();
    expect(await topDialog().getByLabel("Location (optional)").inputValue()).toBe("Canteen");
    await topDialog().getByLabel("Event Title").fill("Team lunch & demo");
    await topDialog().getByRole("button", { name: "Save" }).click();
    await app.toast("Event updated!").waitFor();
    await expect.poll(rowTitles).toEqual(["Early run", "Team lunch & demo"]);

    await app.page.screenshot({ path: "/tmp/calendar-day-dialog.png" });
    await topDialog().getByRole("button", { name: "Close" }).click();
    await expect.poll(() => todayCell.locator("[data-event-line]").allTextContents()).toEqual(["Early run", "Team lunch & demo"]);
    await app.page.screenshot({ path: "/tmp/calendar-grid.png" });
    const stored = (await app.readRecord("calendarEvents")) as Record<string, Array<{ title: string; startTime: string; category: string }>>;
    expect(stored[today].map(({ title, startTime, category }) => [title, startTime, category])).toEqual([
      ["Early run", "07:15", "fitness"],
      ["Team lunch &amp; demo", "12:30", "social"],
    ]);

    await todayCell.click();
    await topDialog().getByRole("button", { name: "Delete Early run" }).click();
    await app.toast("Event deleted!").waitFor();
    await topDialog().getByRole("button", { name: "Delete Team lunch & demo" }).click();
    await topDialog().getByText("No events for this day.").waitFor();
    await expect.poll(() => app.readRecord("calendarEvents")).toEqual({});
    await topDialog().getByRole("button", { name: "Close" }).click();
    expect(await todayCell.locator("[data-event-line]").count()).toBe(0);
  });

  it("a reminder event makes a reminder for its own day, listed in the settings", async () => {
    await openCalendar();
    await view().locator("[aria-current='date']").click();
    await addEvent("Call the dentist", "16:45", "17:00", "Reminder");
    await app.toast("Event added!").waitFor();
    const settings = (await app.readRecord("appSettings")) as { reminders: { custom: Array<Record<string, unknown>> } };
    expect(settings.reminders.custom).toEqual([
      { id: expect.any(Number), text: "Call the dentist", time: "16:45", enabled: true, calendarEventId: expect.any(Number), date: today },
    ]);
    await topDialog().getByRole("button", { name: "Close" }).click();
    await app.openSettings("Notifications");
    await app.page.getByRole("list", { name: "Custom Reminders" }).getByText(/^Only on /).waitFor();
  });

  it("imports an .ics file through the file chooser and exports the calendar back", async () => {
    await openCalendar();
    const file = [
      "BEGIN:VCALENDAR",
      "VERSION:2.0",
      "PRODID:-//Elsewhere//EN",
      "BEGIN:VEVENT",
      "UID:swim@elsewhere",
      `DTSTART:${compactMonth}01T180000`,
      `DTEND:${compactMonth}01T190000`,
      "RRULE:FREQ=WEEKLY;COUNT=3",
      "SUMMARY:\u039a\u03bf\u03bb\u03cd\u03bc\u03b2\u03b7\u03c3\u03b7\\, \u6c34\u6cf3 \u{1F3CA}",
      "CATEGORIES:Fitness",
      "END:VEVENT",
      "BEGIN:VEVENT",
      "UID:party@elsewhere",
      `DTSTART;VALUE=DATE:${compactMonth}20`,
      "SUMMARY:<b>Party</b>",
      "END:VEVENT",
      "END:VCALENDAR",
      "",
    ].join("\r\n");
    const chooser = app.page.waitForEvent("filechooser");
    await view().getByRole("button", { name: "Import .ics" }).click();
    await (await chooser).setFiles({ name: "elsewhere.ics", mimeType: "text/calendar", buffer: Buffer.from(file) });
    await app.toast("Imported 4 events.").waitFor();
    const swim = "\u039a\u03bf\u03bb\u03cd\u03bc\u03b2\u03b7\u03c3\u03b7, \u6c34\u6cf3 \u{1F3CA}";
    for (const day of [1, 8, 15]) expect(await cellOf(dayOfMonth(day)).locator("[data-event-line]").allTextContents()).toEqual([swim]);
    expect(await cellOf(dayOfMonth(20)).locator("[data-event-line]").allTextContents()).toEqual(["<b>Party</b>"]);
    await app.page.screenshot({ path: "/tmp/calendar-imported.png" });

    // The same file again replaces what it brought.
    const again = app.page.waitForEvent("filechooser");
    await view().getByRole("button", { name: "Import .ics" }).click();
    await (await again).setFiles({ name: "elsewhere.ics", mimeType: "text/calendar", buffer: Buffer.from(file) });
    await expect.poll(async () => Object.values((await app.readRecord("calendarEvents")) as Record<string, unknown[]>).flat().length).toBe(4);

    const download = app.page.waitForEvent("download");
    await view().getByRole("button", { name: "Export .ics" }).click();
    const saved = await download;
    await app.toast("Calendar exported!").waitFor();
    expect(saved.suggestedFilename()).toBe("fenruda-calendar.ics");
    const text = await readFile(await saved.path(), "utf8");
    expect(text.startsWith("BEGIN:VCALENDAR\r\nVERSION:2.0\r\n")).toBe(true);
    expect(text).toContain("SUMMARY:\u039a\u03bf\u03bb\u03cd\u03bc\u03b2\u03b7\u03c3\u03b7\\, \u6c34\u6cf3 \u{1F3CA}\r\n");
    expect(text).toContain(`DTSTART:${compactMonth}20T000000\r\nDTEND:${compactMonth}20T235900\r\n`);
  });

  it("refuses a file that is no calendar and keeps the events", async () => {
    await openCalendar({ seed: { calendarEvents: { [today]: [{ id: 1, title: "Kept", startTime: "10:00", endTime: "11:00", location: "", category: "work", description: "" }] } } });
    const chooser = app.page.waitForEvent("filechooser");
    await view().getByRole("button", { name: "Import .ics" }).click();
    await (await chooser).setFiles({ name: "notes.ics", mimeType: "text/calendar", buffer: Buffer.from("these are notes") });
    await app.toast("Not an iCalendar file.").waitFor();
    expect(Object.keys((await app.readRecord("calendarEvents")) as object)).toEqual([today]);
  });

  it("on a narrow window shows one-letter weekdays and dots without titles", async () => {
    await openCalendar({
      width: 420,
      seed: { calendarEvents: { [today]: [1, 2, 3].map((id) => ({ id, title: `Event ${id}`, startTime: `0${id}:00`, endTime: `0${id}:30`, location: "", category: "personal", description: "" })) } },
    });
    const headings = view().locator("[aria-hidden='true'].grid-cols-7 > span");
    const visible = await headings.evaluateAll((cells) => cells.map((cell) => (cell as HTMLElement).innerText));
    expect(visible).toEqual(["M", "T", "W", "T", "F", "S", "S"]);
    const todayCell = view().locator("[aria-current='date']");
    expect(await todayCell.locator("[data-event-line]").count()).toBe(2);
    expect(await todayCell.locator("[data-event-line] span.truncate").first().isVisible()).toBe(false);
    expect(await todayCell.getByText("...").isVisible()).toBe(true);
    await app.page.screenshot({ path: "/tmp/calendar-narrow.png" });
  });
});
