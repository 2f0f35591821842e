import { describe, expect, it } from "vitest";
import type { Profile } from "../../core/records/profile";
import { defaultRecord } from "../../core/records/schema";
import { bmiInfo, dailyCalorieTarget, formatFigure, idealWeightRange, recommendMacros, starterGoals, type BodyProfile } from "./bodyMetrics";

const defaultProfile = defaultRecord("profile");
const woman: BodyProfile = { weight: 60, height: 165, age: 35, gender: "female", activityLevel: "1.375", weightGoal: "lose" };

describe("dailyCalorieTarget", () => {
  it.each<[string, BodyProfile, number | undefined]>([
    ["the default profile (Katch-McArdle)", defaultProfile, 2708],
    ["a 60 kg woman losing weight (Mifflin-St Jeor)", woman, 1281],
    ["gender other takes the female constant", { ...woman, gender: "other" }, 1281],
    ["gain adds 300", { ...woman, weightGoal: "gain" }, 2081],
    ["no weight", { ...defaultProfile, weight: undefined }, undefined],
    ["no height", { ...defaultProfile, height: undefined }, undefined],
    ["no age", { ...defaultProfile, age: undefined }, undefined],
    ["age 0", { ...defaultProfile, age: 0 }, undefined],
    ["no activity level", { ...defaultProfile, activityLevel: undefined }, undefined],
  ])("%s → %s", (_label, profile, expected) => {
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
    expect(bmiInfo({ weight: 70, height: undefined })).toEqual({ bmi: 0, category: "N/A" });
    expect(bmiInfo({ weight: 0, height: 170 })).toEqual({ bmi: 0, category: "N/A" });
  });
});

describe("recommendMacros", () => {
  it.each([
    ["default, maintain", defaultProfile, 2708, { protein: 120, carbs: 354, fat: 90 }],
    ["strength training, gain", { ...defaultProfile, weightGoal: "gain", workoutTypes: ["strength_training"] }, 3008, { protein: 159, carbs: 405, fat: 84 }],
    ["lose without lean mass", { ...woman }, 1281, { protein: 120, carbs: 120, fat: 36 }],
    ["no calories", defaultProfile, undefined, { protein: 0, carbs: 0, fat: 0 }],
  ])("%s", (_label, profile: BodyProfile, calories, expected) => {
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
    [{ height: undefined, gender: "male" }, "N/A"],
    [{ height: 170, gender: "" }, "N/A"],
  ])("%j → %s", (profile, range) => {
    expect(idealWeightRange(profile).range).toBe(range);
  });
});

describe("starterGoals", () => {
  const goals = defaultRecord("goals");
  it("turns the untouched 2500 into the profile's target", () => {
    expect(starterGoals(goals, defaultProfile).calories).toBe(2708);
  });
  it.each([
    ["a named user", { ...defaultProfile, name: "Ada" }, goals],
    ["a goal the user changed", defaultProfile, { ...goals, calories: 2200 }],
    ["a goal that is not set", defaultProfile, { ...goals, calories: undefined }],
    ["an incomplete profile", { ...defaultProfile, age: undefined }, goals],
  ])("leaves the goal alone for %s", (_label, profile: Profile, current) => {
    expect(starterGoals(current, profile)).toBe(current);
  });
});

describe("formatFigure", () => {
  it.each([
    [2708, 0, "2708"],
    [7.25, 1, "7.3"],
    [undefined, 0, "—"],
    [Number.NaN, 1, "—"],
    [Infinity, 0, "—"],
  ])("%s with %i decimals shows %s", (value, decimals, shown) => expect(formatFigure(value, decimals)).toBe(shown));
});
