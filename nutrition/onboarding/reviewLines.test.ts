import { describe, expect, it } from "vitest";
import { bodyUnits } from "../../core/numbers/units";
import type { Profile } from "../../core/records/profile";
import { defaultRecord } from "../../core/records/schema";
import { profileDraftOf, savedProfile, type ProfileDraft } from "./profileDraft";
import { reviewRows } from "./reviewLines";

const TODAY = new Date(2025, 0, 1);

const asText = (saved: Profile, unitSystem = "metric") =>
  reviewRows(saved, bodyUnits(unitSystem)).map((row) => row.map(({ label, value }) => `${label} ${value}`).join(" | "));

const reviewOf = (changes: Partial<ProfileDraft>, stored: Profile = defaultRecord("profile"), unitSystem = "metric") => {
  const units = bodyUnits(unitSystem);
  return asText(savedProfile(stored, { ...profileDraftOf(stored, units), ...changes }, TODAY, units), unitSystem);
};

describe("reviewRows", () => {
  it("summarises the profile to be saved, capitalised, with the stats on one line", () => {
    expect(
      reviewOf({
        name: "Ann & <Co>",
        birthDate: "1990-12-31",
        gender: "other",
        height: "168",
        weight: "64",
        goalWeight: "60",
        bodyFat: "22",
        activityLevel: "1.375",
        fitnessLevel: "intermediate",
        workoutDays: 4,
        workoutTypes: ["strength_training", "yoga_pilates"],
        weightGoal: "lose",
        dietaryRestrictions: ["gluten-free"],
        allergies: ["Tree Nuts", "Soy"],
        sleepHours: 7.5,
        stressLevel: "medium",
        healthConditions: ["high blood pressure"],
      }),
    ).toEqual([
      "Name: Ann & <Co>",
      "Age: 35",
      "Gender: Other",
      "Height: 168 cm | Weight: 64 kg | Goal: 60 kg",
      "Body Fat: 22%",
      "Activity Level: Lightly Active",
      "Fitness Level: Intermediate",
      "Workout Days: 4 per week",
      "Workout Types: Strength training, Yoga pilates",
      "Weight Goal: Lose",
      "Dietary Needs: Gluten-free",
      "Allergies: Tree Nuts, Soy",
      "Sleep: 7.5 hours/night",
      "Stress Level: Medium",
      "Health Conditions: High blood pressure",
    ]);
  });

  it.each<[string, Partial<ProfileDraft>, Profile, string[]]>([
    ["the stored age without a birth date", {}, defaultRecord("profile"), ["Age: 30"]],
    ["a dash for an emptied body fat, never N/A%", { bodyFat: "" }, defaultRecord("profile"), ["Body Fat: —"]],
    ["a dash for figures that are not set", { height: "", goalWeight: "" }, defaultRecord("profile"), ["Height: — | Weight: 75 kg | Goal: —"]],
    ["no age when none is stored or typed", {}, { ...defaultRecord("profile"), age: undefined }, ["Age: —"]],
    ["the chosen activity level", { activityLevel: "1.9" }, defaultRecord("profile"), ["Activity Level: Extra Active"]],
  ])("shows %s", (_case, changes, stored, lines) => {
    expect(reviewOf(changes, stored)).toEqual(expect.arrayContaining(lines));
  });

  it("shows the figures in pounds and inches as typed in imperial", () => {
    expect(reviewOf({ height: "65", weight: "150", goalWeight: "" }, defaultRecord("profile"), "imperial")).toContain(
      "Height: 65 in | Weight: 150 lbs | Goal: —",
    );
  });

  it("says None for empty lists", () => {
    expect(reviewOf({}).filter((line) => line.endsWith(": None"))).toEqual([
      "Workout Types: None", "Dietary Needs: None", "Allergies: None", "Health Conditions: None",
    ]);
  });
});
