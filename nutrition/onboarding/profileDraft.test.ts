import { describe, expect, it } from "vitest";
import type { Profile } from "../../core/records/profile";
import { defaultRecord } from "../../core/records/schema";
import { ageFromBirthDate, profileDraftOf, savedProfile, type ProfileDraft } from "./profileDraft";

describe("profileDraftOf", () => {
  it("starts the default profile's draft from its own values and the fallbacks", () => {
    expect(profileDraftOf(defaultRecord("profile"))).toEqual({
      name: "User",
      birthDate: "",
      height: "180",
      weight: "75",
      goalWeight: "70",
      bodyFat: "15",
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

  it.each<[string, Partial<Profile>, Partial<ProfileDraft>]>([
    ["figures that are not set", { height: undefined, bodyFat: undefined, goalWeight: undefined }, { height: "", bodyFat: "", goalWeight: "" }],
    ["decimal figures", { height: 172.5, weight: 64.25 }, { height: "172.5", weight: "64.25" }],
    ["an empty gender and activity level", { gender: "", activityLevel: "" }, { gender: "male", activityLevel: "1.2" }],
    ["no gender, activity, fitness, goal or stress", {}, { gender: "male", activityLevel: "1.2", fitnessLevel: "beginner", weightGoal: "maintain", stressLevel: "low" }],
    ["0 workout days", { workoutDays: 0 }, { workoutDays: 3 }],
    ["stored workout days", { workoutDays: 7 }, { workoutDays: 7 }],
    ["no sleep hours", { sleepHours: undefined }, { sleepHours: 8 }],
    ["stored sleep hours", { sleepHours: 6.5 }, { sleepHours: 6.5 }],
    ["stored lists", { allergies: ["Soy"], workoutTypes: ["hiit", "cardio"] }, { allergies: ["Soy"], workoutTypes: ["hiit", "cardio"] }],
    ["no list", { healthConditions: undefined }, { healthConditions: [] }],
    ["an escaped name", { name: "Tom &amp; &lt;Jo&gt;" }, { name: "Tom & <Jo>" }],
  ])("%s", (_case, fields, expected) => {
    const { gender: _g, activityLevel: _a, ...withoutChoices } = defaultRecord("profile");
    expect(profileDraftOf({ ...withoutChoices, ...fields })).toMatchObject(expected);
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

  it("overlays the draft on the stored profile with the name escaped, figures as numbers and the flag set", () => {
    expect(savedProfile(stored, { ...draft, birthDate: "2000-06-15", height: "172,5" }, new Date(2025, 0, 1))).toEqual({
      ...stored,
      ...draft,
      birthDate: "2000-06-15",
      name: "Ann &quot;A&quot; &lt;b&gt;",
      height: 172.5,
      weight: 75,
      goalWeight: 70,
      bodyFat: 15,
      age: 25,
      hasCompletedOnboarding: true,
    });
  });

  it("leaves out a figure that was emptied", () => {
    const saved = savedProfile(stored, { ...draft, bodyFat: "", goalWeight: " " }, new Date(2025, 0, 1));
    expect(saved).not.toHaveProperty("bodyFat");
    expect(saved).not.toHaveProperty("goalWeight");
    expect(saved).toMatchObject({ height: 180, weight: 75 });
  });

  it("keeps the stored age without a birth date", () => {
    expect(savedProfile(stored, draft, new Date(2025, 0, 1)).age).toBe(41);
  });
});
