import { describe, expect, it } from "vitest";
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

describe("todaysPlanDay", () => {
  it.each([
    ["2024-03-04", "Full Body A"],
    ["2024-03-05", "Rest or Light Cardio"],
    ["2024-03-07", "Rest"],
    ["2024-03-11", "Full Body A"], // day 8 comes round to day 1
    ["2024-04-01", "Full Body A"], // 28 days later, across a month end
  ])("a preset plan started on 2024-03-04 shows on %s the day %s", (today, focus) => {
    expect(todaysPlanDay({ planId: "wp_1", startDate: "2024-03-04" }, [], today)).toMatchObject({
      planName: "3-Day Full Body Blast",
      day: { focus },
    });
  });

  it("counts calendar days across the spring clock change", () => {
    // 2024-03-31 is the switch to summer time in Europe; the day before has 23 hours there.
    expect(todaysPlanDay({ planId: "wp_2", startDate: "2024-03-30" }, [], "2024-04-01")?.day.focus).toBe("Legs");
  });

  it.each([
    ["no active plan", null, "2024-03-04"],
    ["no plan id", { startDate: "2024-03-04" }, "2024-03-04"],
    ["a deleted plan", { planId: "custom-gone", startDate: "2024-03-04" }, "2024-03-04"],
    ["a start in the future", { planId: "wp_1", startDate: "2024-03-05" }, "2024-03-04"],
    ["an unreadable start date", { planId: "wp_1", startDate: "soon" }, "2024-03-04"],
    ["a short custom plan past its last day", { planId: "custom-1", startDate: "2024-03-01" }, "2024-03-04"],
  ])("gives none for %s", (_case, active, today) => {
    expect(todaysPlanDay(active, [threeDayCustom], today)).toBeNull();
  });

  it("finds custom plans and repeats them weekly", () => {
    expect(todaysPlanDay({ planId: "custom-1", startDate: "2024-03-01" }, [threeDayCustom], "2024-03-09")).toEqual({
      planName: "Mine",
      day: threeDayCustom.schedule[1],
    });
  });

  it("keeps the preset rest days without exercises", () => {
    const restDays = presetWorkoutPlans.flatMap((plan) => plan.schedule.filter((day) => day.exercises.length === 0).map((day) => `${plan.id}:${day.day}`));
    expect(restDays).toEqual(["wp_1:4", "wp_1:6", "wp_1:7", "wp_2:4", "wp_2:7"]);
  });
});
