// @vitest-environment jsdom
import { act, cleanup, fireEvent, render, screen, within } from "@testing-library/react";
import { afterEach, describe, expect, it, vi } from "vitest";
import { dismissToast } from "../../core/notifications/messages";
import { lastToast } from "../../core/settingsHub/testSupport";
import { installMemoryStore, stored } from "../../core/shell/testSupport";
import { decodeRecord } from "../../core/store/codec";
import { bindRootRecords, rootRecord } from "../../core/store/rootRecords";
import { RemindersSettings } from "./RemindersSettings";
import type { AppSettings } from "../../core/records/reminders";
import { defaultRecord } from "../../core/records/schema";

const stretch = { id: 11, text: "Stretch &amp; breathe", time: "09:15", enabled: true };

async function showSettings(reminders: Record<string, unknown> = defaultRecord("appSettings").reminders) {
  const store = await installMemoryStore({ appSettings: stored({ reminders }) });
  bindRootRecords();
  render(<RemindersSettings />);
  return { store };
}

const reminders = () => rootRecord("appSettings").get().reminders as Record<string, unknown>;
const settle = () => act(() => new Promise((r) => setTimeout(r, 0)));

afterEach(() => {
  cleanup();
  dismissToast();
  vi.restoreAllMocks();
});

describe("RemindersSettings", () => {
  it("draws a row per reminder, meal rows in the record's order", async () => {
    await showSettings({ snack: { enabled: true }, ...defaultRecord("appSettings").reminders });
    expect(screen.getByRole("heading", { name: "Notifications & Reminders" })).toBeTruthy();
    const switches = screen.getAllByRole("switch").map((s) => [s.getAttribute("aria-label"), s.getAttribute("aria-checked")]);
    expect(switches).toEqual([
      ["Snack Reminder", "true"],
      ["Breakfast Reminder", "false"],
      ["Lunch Reminder", "false"],
      ["Dinner Reminder", "false"],
      ["Weigh-in Reminder", "false"],
      ["Water Reminder", "true"],
    ]);
    expect((screen.getByLabelText("Snack Reminder time") as HTMLInputElement).value).toBe("00:00");
    expect((screen.getByLabelText("Lunch Reminder time") as HTMLInputElement).value).toBe("13:00");
    expect((screen.getByLabelText("Water Reminder interval") as HTMLSelectElement).value).toBe("3");
  });

  it("stores each change at once", async () => {
    const { store } = await showSettings();
    fireEvent.change(screen.getByLabelText("Breakfast Reminder time"), { target: { value: "07:45" } });
    fireEvent.click(screen.getByRole("switch", { name: "Breakfast Reminder" }));
    fireEvent.change(screen.getByLabelText("Water Reminder interval"), { target: { value: "2" } });
    fireEvent.click(screen.getByRole("switch", { name: "Water Reminder" }));
    expect(reminders().breakfast).toEqual({ enabled: true, time: "07:45" });
    expect(reminders().water).toEqual({ enabled: false, time: "10:00", interval: 2 });
    await settle();
    expect((decodeRecord(store.get("appSettings")!) as AppSettings).reminders.breakfast).toEqual({ enabled: true, time: "07:45" });
  });

  it("switching on a missing weigh-in reminder creates it at the time the row shows", async () => {
    const { weighIn: _dropped, ...withoutWeighIn } = defaultRecord("appSettings").reminders;
    await showSettings(withoutWeighIn);
    expect((screen.getByLabelText("Weigh-in Reminder time") as HTMLInputElement).value).toBe("07:30");
    fireEvent.click(screen.getByRole("switch", { name: "Weigh-in Reminder" }));
    expect(reminders().weighIn).toEqual({ enabled: true, time: "07:30" });
  });

  describe("custom reminders", () => {
    const addRow = () => ({
      text: screen.getByPlaceholderText("e.g., Take vitamins") as HTMLInputElement,
      time: screen.getByLabelText("Custom reminder time") as HTMLInputElement,
      add: screen.getByRole("button", { name: "Add custom reminder" }),
    });

    it("refuses a text that is empty once trimmed", async () => {
      await showSettings();
      fireEvent.change(addRow().text, { target: { value: "   " } });
      fireEvent.click(addRow().add);
      expect(lastToast()).toEqual({ message: "Reminder text cannot be empty.", type: "error" });
      expect(reminders().custom).toEqual([]);
    });

    it("adds the trimmed, escaped text, enabled, and resets the row", async () => {
      vi.spyOn(Date, "now").mockReturnValue(1_718_000_000_000);
      await showSettings();
      fireEvent.change(addRow().text, { target: { value: "  Vitamins & <fish oil>  " } });
      fireEvent.change(addRow().time, { target: { value: "21:30" } });
      fireEvent.click(addRow().add);
      expect(reminders().custom).toEqual([
        { id: 1_718_000_000_000, text: "Vitamins &amp; &lt;fish oil&gt;", time: "21:30", enabled: true },
      ]);
      expect(lastToast()).toEqual({ message: "Custom reminder added!", type: "success" });
      expect([addRow().text.value, addRow().time.value]).toEqual(["", "12:00"]);
      expect(within(screen.getByRole("list", { name: "Custom Reminders" })).getByText("Vitamins & <fish oil>")).toBeTruthy();
    });

    it("edits time and switch in place, and deletes without confirmation", async () => {
      const other = { id: 12, text: "Walk", time: "18:00", enabled: false };
      await showSettings({ ...defaultRecord("appSettings").reminders, custom: [stretch, other] });
      fireEvent.change(screen.getByLabelText("Time of Stretch & breathe"), { target: { value: "09:20" } });
      fireEvent.click(screen.getByRole("switch", { name: "Walk" }));
      expect(reminders().custom).toEqual([
        { ...stretch, time: "09:20" },
        { ...other, enabled: true },
      ]);
      fireEvent.click(screen.getByRole("button", { name: "Delete reminder Stretch & breathe" }));
      expect(lastToast()).toEqual({ message: "Reminder deleted.", type: "success" });
      expect(reminders().custom).toEqual([{ ...other, enabled: true }]);
    });

    it("names the day a calendar event's reminder fires on; a daily one names none", async () => {
      const dentist = { id: 1_718_000_000_000.5, text: "Dentist", time: "10:30", enabled: true, date: "2024-06-15", calendarEventId: 1_718_000_000_000.5 };
      await showSettings({ ...defaultRecord("appSettings").reminders, custom: [stretch, dentist] });
      const rows = within(screen.getByRole("list", { name: "Custom Reminders" })).getAllByRole("listitem");
      expect(rows[1].textContent).toMatch(/Only on .*Jun.*15.*2024/);
      expect(rows[0].textContent).not.toContain("Only on");
    });
  });
});
