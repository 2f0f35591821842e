import { describe, expect, it } from "vitest";
import { defaultRecord } from "../../core/records/schema";
import { profileDraftOf, type ProfileDraft } from "./profileDraft";
import { reviewRows } from "./reviewLines";

const TODAY = new Date(2025, 0, 1);

const asText = (draft: ProfileDraft) =>
  reviewRows(draft, TODAY).map((row) => row.map(({ label, value }) => `${label} ${value}`).join(" | "));

describe("reviewRows", () => {
  it("summarises a filled-in draft, capitalised, with the stats on one line", () => {
    const draft: ProfileDraft = {
      ...profileDraftOf(defaultRecord("profile")),
      name: "Ann",
      birthDate: "1990-12-31",
      gender: "other",
      height: "168",
      weight: "64",
      goalWeight: "60",
      bodyFat: "22",
      fitnessLevel: "intermediate",
      workoutDays: 4,
      workoutTypes: ["strength_training", "yoga_pilates"],
      weightGoal: "lose",
      dietaryRestrictions: ["gluten-free"],
      allergies: ["Tree Nuts", "Soy"],
      sleepHours: 7.5,
      stressLevel: "medium",
      healthConditions: ["high blood pressure"],
    };
    expect(asText(draft)).toEqual([
      "Name: Ann",
      "Age: 35",
      "Gender: Other",
      "Height: 168 cm | Weight: 64 kg | Goal: 60 kg",
      "Body Fat: 22%",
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

  it("reads N/A without a birth date or body fat and None for empty lists", () => {
    const draft = { ...profileDraftOf(defaultRecord("profile")), bodyFat: "" };
    const lines = asText(draft);
    expect(lines).toContain("Age: N/A");
    expect(lines).toContain("Body Fat: N/A%");
    expect(lines.filter((line) => line.endsWith(": None"))).toEqual([
      "Workout Types: None", "Dietary Needs: None", "Allergies: None", "Health Conditions: None",
    ]);
  });
});
