import { describe, expect, it } from "vitest";
import { defaultRecord } from "../../core/store/recordKeys";
import { ageFromBirthDate, profileDraftOf, savedProfile } from "./profileDraft";

describe("profileDraftOf", () => {
  it("starts the default profile's draft from its own values and the fallbacks", () => {
    expect(profileDraftOf(defaultRecord("profile"))).toEqual({
      name: "User",
      birthDate: "",
      height: 180,
      weight: 75,
      goalWeight: 70,
      bodyFat: 15,
      gender: "male",
      activityLevel: "1.55",
      fitnessLevel: "beginner",
      workoutDays: 3,
      workoutTypes: [],
      dietaryRestrictions: [],
      allergies: [],
      healthConditions: [],
      weightGoal: "maintain",
      sleepHours: 8,
      stressLevel: "low",
    });
  });

  it.each([
    ["a missing name", { name: undefined }, { name: "" }],
    ["empty figures", { height: "", bodyFat: "", goalWeight: null }, { height: "", bodyFat: "", goalWeight: "" }],
    ["figures typed as text", { height: "172", weight: "64.5" }, { height: "172", weight: "64.5" }],
    ["an empty gender and activity level", { gender: "", activityLevel: "" }, { gender: "male", activityLevel: "1.2" }],
    ["an activity level stored as a number", { activityLevel: 1.725 }, { activityLevel: "1.725" }],
    ["0 workout days", { workoutDays: 0 }, { workoutDays: 3 }],
    ["workout days typed as text", { workoutDays: "5" }, { workoutDays: 5 }],
    ["stored workout days", { workoutDays: 7 }, { workoutDays: 7 }],
    ["empty sleep hours", { sleepHours: "" }, { sleepHours: 8 }],
    ["stored sleep hours", { sleepHours: 6.5 }, { sleepHours: 6.5 }],
    ["stored lists", { allergies: ["Soy"], workoutTypes: ["hiit", "cardio"] }, { allergies: ["Soy"], workoutTypes: ["hiit", "cardio"] }],
    ["a list that is not one", { healthConditions: "diabetes" }, { healthConditions: [] }],
    ["an escaped name", { name: "Tom &amp; &lt;Jo&gt;" }, { name: "Tom & <Jo>" }],
  ])("%s", (_case, fields, expected) => {
    expect(profileDraftOf({ ...defaultRecord("profile"), ...fields } as never)).toMatchObject(expected);
  });
});

describe("ageFromBirthDate", () => {
  it.each([
    ["31 December of last year on 1 January", "2024-12-31", new Date(2025, 0, 1), 1],
    ["a birthday later this year still counts", "1990-12-31", new Date(2024, 0, 1), 34],
    ["born this year", "2025-03-01", new Date(2025, 5, 1), 0],
    ["no birth date", "", new Date(2025, 0, 1), null],
  ])("%s", (_case, birthDate, today, expected) => {
    expect(ageFromBirthDate(birthDate, today)).toBe(expected);
  });
});

describe("savedProfile", () => {
  const stored = { ...defaultRecord("profile"), profilePicture: "data:image/png;base64,AA", age: 41 };
  const draft = { ...profileDraftOf(stored), name: `Ann "A" <b>`, gender: "other", workoutTypes: ["cardio"] };

  it("overlays the draft on the stored profile with the name escaped and the flag set", () => {
    expect(savedProfile(stored, { ...draft, birthDate: "2000-06-15" }, new Date(2025, 0, 1))).toEqual({
      ...stored,
      ...draft,
      birthDate: "2000-06-15",
      name: "Ann &quot;A&quot; &lt;b&gt;",
      age: 25,
      hasCompletedOnboarding: true,
    });
  });

  it("keeps the stored age without a birth date", () => {
    expect(savedProfile(stored, draft, new Date(2025, 0, 1)).age).toBe(41);
  });
});
