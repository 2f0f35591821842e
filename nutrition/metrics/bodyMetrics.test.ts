import { describe, expect, it } from "vitest";
import { rootRecordDefaults } from "../../core/store/recordKeys";
import type { Goals, Profile } from "../../core/store/recordTypes";
import { bmiInfo, dailyCalorieTarget, idealWeightRange, recommendMacros, starterGoals } from "./bodyMetrics";

const defaultProfile = rootRecordDefaults.profile;
const woman = { weight: 60, height: 165, age: 35, gender: "female", bodyFat: "", activityLevel: "1.375", weightGoal: "lose" };

describe("dailyCalorieTarget", () => {
  it.each([
    ["the default profile (Katch-McArdle)", defaultProfile, 2708],
    ["a 60 kg woman losing weight (Mifflin-St Jeor)", woman, 1281],
    ["text numbers", { ...defaultProfile, weight: "75", height: "180", age: "30", bodyFat: "15" }, 2708],
    ["gender other takes the female constant", { ...woman, gender: "other" }, 1281],
    ["gain adds 300", { ...woman, weightGoal: "gain" }, 2081],
    ["no weight", { ...defaultProfile, weight: "" }, 0],
    ["age 0", { ...defaultProfile, age: 0 }, 0],
  ])("%s → %d", (_label, profile, expected) => {
    expect(dailyCalorieTarget(profile)).toBe(expected);
  });

  it.each([
    [5, "Mifflin"],
    [60, "Mifflin"],
    [5.1, "Katch"],
    [59.9, "Katch"],
  ])("body fat %d uses %s", (bodyFat, formula) => {
    const profile = { ...defaultProfile, bodyFat, activityLevel: "1" };
    const mifflin = 10 * 75 + 6.25 * 180 - 5 * 30 + 5;
    const katch = Math.round(370 + 21.6 * 75 * (1 - bodyFat / 100));
    expect(dailyCalorieTarget(profile)).toBe(formula === "Mifflin" ? mifflin : katch);
  });

  it("non-numeric text gives not-a-number rather than a made-up figure", () => {
    expect(dailyCalorieTarget({ ...defaultProfile, weight: "seventy" })).toBeNaN();
  });
});

describe("bmiInfo", () => {
  const withBmi = (bmi: number) => ({ weight: bmi, height: 100 });
  it.each([
    [withBmi(18.46), 18.5, "Normal", "#4ADE80"],
    [withBmi(18.44), 18.4, "Underweight", "#60A5FA"],
    [withBmi(24.96), 25, "Overweight", "#FACC15"],
    [withBmi(30), 30, "Obesity", "#F87171"],
    [defaultProfile, 23.1, "Normal", "#4ADE80"],
  ])("%j → %d %s", (profile, bmi, category, color) => {
    expect(bmiInfo(profile)).toEqual({ bmi, category, color });
  });

  it("is N/A without weight or height", () => {
    expect(bmiInfo({ weight: 70, height: "" })).toEqual({ bmi: 0, category: "N/A" });
  });
});

describe("recommendMacros", () => {
  it.each([
    ["default, maintain", defaultProfile, 2708, { protein: 120, carbs: 354, fat: 90 }],
    ["strength training, gain", { ...defaultProfile, weightGoal: "gain", workoutTypes: ["strength_training"] }, 3008, { protein: 159, carbs: 405, fat: 84 }],
    ["lose without lean mass", { ...woman }, 1281, { protein: 120, carbs: 120, fat: 36 }],
    ["no calories", defaultProfile, 0, { protein: 0, carbs: 0, fat: 0 }],
  ])("%s", (_label, profile, calories, expected) => {
    expect(recommendMacros(profile, calories)).toEqual(expected);
  });

  it("lets carbs go negative when protein and fat exceed the calories", () => {
    expect(recommendMacros({ weight: 150, weightGoal: "lose" }, 1000).carbs).toBeLessThan(0);
  });
});

describe("idealWeightRange", () => {
  it.each([
    [{ height: 180, gender: "male" }, "65.4 - 79.9 kg"],
    [{ height: 165, gender: "female" }, "51.7 - 63.2 kg"],
    [{ height: 152.4, gender: "male" }, "46.8 - 57.2 kg"],
    [{ height: 140, gender: "male" }, "46.8 - 57.2 kg"],
    [{ height: 0, gender: "male" }, "N/A"],
    [{ height: 170, gender: "" }, "N/A"],
  ])("%j → %s", (profile, range) => {
    expect(idealWeightRange(profile).range).toBe(range);
  });
});

describe("starterGoals", () => {
  const goals = rootRecordDefaults.goals as Goals;
  it("turns the untouched 2500 into the profile's target", () => {
    expect(starterGoals(goals, defaultProfile).calories).toBe(2708);
  });
  it.each([
    ["a named user", { ...defaultProfile, name: "Ada" } as Profile, goals],
    ["a goal the user changed", defaultProfile, { ...goals, calories: 2200 }],
    ["an incomplete profile", { ...defaultProfile, age: "" } as Profile, goals],
  ])("leaves the goal alone for %s", (_label, profile, current) => {
    expect(starterGoals(current, profile)).toBe(current);
  });
});
