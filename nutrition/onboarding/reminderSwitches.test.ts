import { describe, expect, it } from "vitest";
import type { AppSettings } from "../../core/records/reminders";
import { defaultRecord } from "../../core/records/schema";
import { areMealRemindersOn, flipMealReminders, flipWaterReminder, isWaterReminderOn } from "./reminderSwitches";

const withMeals = (breakfast: boolean, lunch: boolean, dinner: boolean): AppSettings => {
  const settings = defaultRecord("appSettings");
  return {
    ...settings,
    reminders: {
      ...settings.reminders,
      breakfast: { enabled: breakfast, time: "07:15" },
      lunch: { enabled: lunch, time: "12:30" },
      dinner: { enabled: dinner, time: "18:45" },
    },
  };
};

const mealStates = (settings: AppSettings) =>
  (["breakfast", "lunch", "dinner"] as const).map((key) => (settings.reminders[key] as { enabled: boolean }).enabled);

describe("flipMealReminders", () => {
  it.each([
    ["only lunch on", [false, true, false], [true, false, true]],
    ["all off", [false, false, false], [true, true, true]],
    ["all on", [true, true, true], [false, false, false]],
  ])("%s", (_case, [b, l, d], expected) => {
    expect(mealStates(flipMealReminders(withMeals(b, l, d)))).toEqual(expected);
  });

  it("keeps the times and leaves every other reminder alone", () => {
    const before = withMeals(false, true, false);
    const after = flipMealReminders(before);
    expect(after.reminders.lunch).toEqual({ enabled: false, time: "12:30" });
    expect(after.reminders.water).toEqual(before.reminders.water);
    expect(after.reminders.weighIn).toEqual(before.reminders.weighIn);
    expect(after.reminders.custom).toBe(before.reminders.custom);
    expect(mealStates(before)).toEqual([false, true, false]);
  });

  it("shows the switch by the breakfast reminder alone", () => {
    expect(areMealRemindersOn(withMeals(false, true, true))).toBe(false);
    expect(areMealRemindersOn(withMeals(true, false, false))).toBe(true);
  });

  it("turns a missing reminder on rather than failing", () => {
    const after = flipMealReminders({ reminders: {} });
    expect(mealStates(after)).toEqual([true, true, true]);
  });
});

describe("flipWaterReminder", () => {
  it("flips the water reminder only, keeping its interval", () => {
    const before = defaultRecord("appSettings");
    const after = flipWaterReminder(before);
    expect(isWaterReminderOn(before)).toBe(true);
    expect(after.reminders.water).toEqual({ enabled: false, time: "10:00", interval: 3 });
    expect(mealStates(after)).toEqual(mealStates(before));
    expect(isWaterReminderOn(flipWaterReminder(after))).toBe(true);
  });
});
