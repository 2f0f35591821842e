import { afterEach, describe, expect, it, vi } from "vitest";
import type { WorkoutPlan } from "../../core/records/workouts";
import { presetWorkoutPlans, todaysPlanDay } from "./presetWorkoutPlans";

const threeDayCustom: WorkoutPlan = {
  id: "custom-1",
  name: "Mine",
  description: "",
  schedule: [
    { day: 1, focus: "Push", exercises: ["Dips"], id: 1.5 },
    { day: 2, focus: "Pull", exercises: ["Rows"], id: 2.5 },
    { day: 3, focus: "Legs", exercises: ["Squats"], id: 3.5 },
  ],
};

const ZONES = ["Europe/Vienna", "America/New_York", "Australia/Sydney", "UTC"];

// Runs the check with the process clock in `zone`, so day keys are local dates there.
function inZone(zone: string, check: () => void) {
  const before = process.env.TZ;
  process.env.TZ = zone;
  try {
    check();
  } finally {
    // Assigning undefined would store the text "undefined".
    if (before === undefined) delete process.env.TZ;
    else process.env.TZ = before;
  }
}

describe("todaysPlanDay", () => {
  afterEach(() => vi.useRealTimers());

  describe.each(ZONES)("with the clock in %s", (zone) => {
    it.each([
      ["2024-03-04", "2024-03-04", "Full Body A"], // started today: day 1
      ["2024-03-04", "2024-03-05", "Rest or Light Cardio"], // tomorrow: day 2
      ["2024-03-04", "2024-03-07", "Rest"],
      ["2024-03-04", "2024-03-10", "Rest"], // day 7
      ["2024-03-04", "2024-03-11", "Full Body A"], // day 8 comes round to day 1
      ["2024-01-29", "2024-02-05", "Full Body A"], // across a month end
      ["2024-02-28", "2024-03-01", "Full Body B"], // across a leap day
      ["2024-12-30", "2025-01-01", "Full Body B"], // across a year end
      ["2023-12-30", "2025-01-01", "Full Body C"], // 368 days through a leap year: 52 weeks and 4 days
      ["2024-03-30", "2024-04-01", "Full Body B"], // across the European spring clock change
      ["2024-03-09", "2024-03-11", "Full Body B"], // across the American spring clock change
      ["2024-10-26", "2024-10-28", "Full Body B"], // across the European autumn clock change
      ["2024-04-06", "2024-04-08", "Full Body B"], // across the Australian autumn clock change
    ])("a plan started on %s shows on %s the day %s", (startDate, today, focus) => {
      inZone(zone, () => {
        expect(todaysPlanDay({ planId: "wp_1", startDate }, [], today)).toMatchObject({ planName: "3-Day Full Body Blast", day: { focus } });
      });
    });

    it("counts from the local calendar date when no day is given", () => {
      inZone(zone, () => {
        vi.useFakeTimers({ toFake: ["Date"] });
        // Just after local midnight and just before the next: both are the same plan day.
        vi.setSystemTime(new Date(2024, 2, 5, 0, 5));
        expect(todaysPlanDay({ planId: "wp_1", startDate: "2024-03-04" }, [])?.day.focus).toBe("Rest or Light Cardio");
        vi.setSystemTime(new Date(2024, 2, 5, 23, 55));
        expect(todaysPlanDay({ planId: "wp_1", startDate: "2024-03-04" }, [])?.day.focus).toBe("Rest or Light Cardio");
        vi.setSystemTime(new Date(2024, 2, 3, 23, 55));
        expect(todaysPlanDay({ planId: "wp_1", startDate: "2024-03-04" }, [])).toBeNull();
      });
    });
  });

  it.each([
    ["no active plan", null, "2024-03-04"],
    ["no plan id", { startDate: "2024-03-04" }, "2024-03-04"],
    ["a deleted plan", { planId: "custom-gone", startDate: "2024-03-04" }, "2024-03-04"],
    ["a start tomorrow", { planId: "wp_1", startDate: "2024-03-05" }, "2024-03-04"],
    ["a start next year", { planId: "wp_1", startDate: "2025-01-01" }, "2024-12-31"],
    ["an unreadable start date", { planId: "wp_1", startDate: "soon" }, "2024-03-04"],
    ["a short custom plan past its last day", { planId: "custom-1", startDate: "2024-03-01" }, "2024-03-04"],
  ])("gives none for %s", (_case, active, today) => {
    expect(todaysPlanDay(active, [threeDayCustom], today)).toBeNull();
  });

  it("repeats a three-day custom plan weekly, with nothing on its fourth to seventh day", () => {
    const shown = Array.from({ length: 15 }, (_, offset) => {
      const today = `2024-03-${String(1 + offset).padStart(2, "0")}`;
      return todaysPlanDay({ planId: "custom-1", startDate: "2024-03-01" }, [threeDayCustom], today)?.day.focus ?? "-";
    });
    expect(shown).toEqual(["Push", "Pull", "Legs", "-", "-", "-", "-", "Push", "Pull", "Legs", "-", "-", "-", "-", "Push"]);
  });

  it("gives the user's texts as typed", () => {
    const stored: WorkoutPlan = {
      ...threeDayCustom,
      name: "Legs &amp; Core",
      schedule: [{ day: 1, focus: "Squat &lt;heavy&gt;", exercises: ["Hip &amp; knee", "Rows"] }],
    };
    expect(todaysPlanDay({ planId: "custom-1", startDate: "2024-03-04" }, [stored], "2024-03-04")).toEqual({
      planName: "Legs & Core",
      day: { day: 1, focus: "Squat <heavy>", exercises: ["Hip & knee", "Rows"] },
    });
  });

  it("keeps the preset rest days without exercises", () => {
    const restDays = presetWorkoutPlans.flatMap((plan) => plan.schedule.filter((day) => day.exercises.length === 0).map((day) => `${plan.id}:${day.day}`));
    expect(restDays).toEqual(["wp_1:4", "wp_1:6", "wp_1:7", "wp_2:4", "wp_2:7"]);
  });
});
