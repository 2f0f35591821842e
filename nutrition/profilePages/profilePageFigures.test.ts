import { describe, expect, it } from "vitest";
import type { Profile } from "../../core/records/profile";
import { bmiInfo, dailyCalorieTarget, idealWeightRange } from "../metrics/bodyMetrics";
import {
  detailsDraftOf,
  hasRefusedDetail,
  macroDraftOf,
  profileOfDraft,
  profileWithDetails,
  typedMacros,
  type ProfileDetailsDraft,
} from "./profileDetails";
import { weightChart } from "./weightChart";

const PROFILE: Profile = {
  name: "Ada", age: 30, weight: 75, height: 180, gender: "male", activityLevel: "1.55", weightGoal: "lose", goalWeight: 70, bodyFat: 15,
  profilePicture: "picture:ab", dietaryRestrictions: ["vegan"], workoutTypes: ["cardio"],
};
const draft = (changes: Partial<ProfileDetailsDraft>) => ({ ...detailsDraftOf(PROFILE), ...changes });

describe("figures from the fields being edited", () => {
  it.each<[string, Partial<ProfileDetailsDraft>, number, string, string]>([
    ["the stored figures", {}, 23.1, "Normal", "65.4 - 79.9 kg"],
    ["a decimal comma", { weight: "82,5", height: "165" }, 30.3, "Obesity", "55.3 - 67.6 kg"],
    ["female at 165 cm", { gender: "female", height: "165", weight: "60" }, 22, "Normal", "51.7 - 63.2 kg"],
    ["padding around the figures", { weight: " 81 ", height: " 180 " }, 25, "Overweight", "65.4 - 79.9 kg"],
  ])("%s → BMI %s %s, ideal %s", (_label, changes, bmi, category, range) => {
    const profile = profileOfDraft(draft(changes), PROFILE.workoutTypes);
    expect(bmiInfo(profile)).toMatchObject({ bmi, category });
    expect(idealWeightRange(profile).range).toBe(range);
  });

  it.each<[string, Partial<ProfileDetailsDraft>]>([
    ["an emptied height", { height: "" }],
    ["a height that is not a number", { height: "tall" }],
    ["a weight of 0", { weight: "0" }],
  ])("%s leaves BMI unset rather than NaN", (_label, changes) => {
    expect(bmiInfo(profileOfDraft(draft(changes), undefined))).toEqual({ bmi: 0, category: "N/A" });
  });

  it("prices the target from the edited goal and keeps the setup's workout types", () => {
    const profile = profileOfDraft(draft({ weightGoal: "gain", bodyFat: "" }), ["strength_training"]);
    expect(dailyCalorieTarget(profile)).toBe(Math.round((750 + 1125 - 150 + 5) * 1.55 + 300));
    expect(profile.workoutTypes).toEqual(["strength_training"]);
  });
});

describe("profileWithDetails", () => {
  it("stores the typed figures as numbers, leaves an emptied one out and keeps what the page does not edit", () => {
    const saved = profileWithDetails(PROFILE, draft({ weight: "74,5", bodyFat: "", goalWeight: "68", gender: "female", weightGoal: "gain" }));
    expect(saved).toEqual({
      ...PROFILE, weight: 74.5, goalWeight: 68, gender: "female", weightGoal: "gain", bodyFat: undefined,
    });
    expect(saved).not.toHaveProperty("bodyFat");
  });

  it("shows a figure that is not set as an empty field", () => {
    expect(detailsDraftOf({ name: "Ada", weight: 75 })).toEqual({
      age: "", weight: "75", height: "", bodyFat: "", goalWeight: "", gender: "", activityLevel: "", weightGoal: "",
    });
  });

  it.each<[string, Partial<ProfileDetailsDraft>, boolean]>([
    ["the stored figures", {}, false],
    ["an emptied body fat and goal weight", { bodyFat: "", goalWeight: "" }, false],
    ["an emptied weight", { weight: "" }, true],
    ["a weight in hex", { weight: "0x50" }, true],
    ["an age of 7.5", { age: "7.5" }, true],
    ["a body fat of 95", { bodyFat: "95" }, true],
    ["a goal weight of 5", { goalWeight: "5" }, true],
  ])("%s refused: %s", (_label, changes, refused) => {
    expect(hasRefusedDetail(draft(changes))).toBe(refused);
  });
});

describe("typedMacros", () => {
  it.each<[string, Partial<Record<"protein" | "carbs" | "fat", string>>, object | null]>([
    ["the stored goals", {}, { protein: 150, carbs: 300, fat: 80 }],
    ["decimals with a comma", { fat: "62,5" }, { protein: 150, carbs: 300, fat: 62.5 }],
    ["an emptied field", { carbs: "" }, null],
    ["a negative figure", { protein: "-5" }, null],
    ["a figure over 1000 g", { carbs: "1200" }, null],
  ])("%s → %j", (_label, changes, expected) => {
    expect(typedMacros({ ...macroDraftOf({ protein: 150, carbs: 300, fat: 80 }), ...changes })).toEqual(expected);
  });
});

describe("weightChart", () => {
  const box = { width: 120, height: 60, inset: 10 };

  it("places weighings by date, heavier higher, with the goal inside the plot", () => {
    const chart = weightChart({ "2024-03-11": 78, "2024-03-01": 80, "2024-03-02": 79 }, 70, box);
    expect(chart.points.map(({ day, x, y }) => [day, x, y])).toEqual([
      ["2024-03-01", 10, 10],
      ["2024-03-02", 20, 14],
      ["2024-03-11", 110, 18],
    ]);
    expect([chart.top, chart.bottom, chart.goalY]).toEqual([80, 70, 50]);
  });

  it("draws one weighing in the middle and no goal line without a goal", () => {
    const chart = weightChart({ "2024-03-01": 80 }, undefined, box);
    expect(chart.points).toEqual([{ day: "2024-03-01", weight: 80, x: 60, y: 30 }]);
    expect(chart.goalY).toBeUndefined();
  });
});
