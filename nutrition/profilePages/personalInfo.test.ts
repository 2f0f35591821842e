import { describe, expect, it } from "vitest";
import { defaultRecord } from "../../core/records/schema";
import {
  measurementsWith,
  parsedWeight,
  personalInfoFieldsOf,
  profileWithPersonalInfo,
  startingWeight,
  type MeasurementTexts,
} from "./personalInfo";

describe("parsedWeight", () => {
  it.each([
    ["74.8", 74.8],
    ["74,8", 74.8],
    [" 80 ", 80],
    ["", null],
    ["0", null],
    ["heavy", null],
    ["1e3", null],
  ])("%j gives %j", (text, weight) => expect(parsedWeight(text)).toBe(weight));
});

describe("startingWeight", () => {
  it.each([
    ["the day's weighing", { "2024-03-05": 76.4 }, 75, "76.4"],
    ["the profile's weight on a day without one", { "2024-03-01": 77 }, 75, "75"],
    ["an empty field without either", {}, undefined, ""],
  ])("shows %s", (_, log, profileWeight, shown) => expect(startingWeight(log, "2024-03-05", profileWeight)).toBe(shown));
});

describe("profileWithPersonalInfo", () => {
  const stored = { ...defaultRecord("profile"), name: "Ada", hasCompletedOnboarding: true, allergies: ["Soy"] };

  it("round-trips the stored profile unchanged apart from the weight", () => {
    expect(profileWithPersonalInfo(stored, personalInfoFieldsOf(stored), 74)).toStrictEqual({ ...stored, weight: 74 });
  });

  it("stores figures as numbers and the name escaped, and leaves emptied fields out", () => {
    const fields = { ...personalInfoFieldsOf(stored), name: "Al & <Bo>", age: "41", height: "", bodyFat: "12,5", gender: "" };
    const saved = profileWithPersonalInfo(stored, fields, 80);
    expect(saved).toMatchObject({ name: "Al &amp; &lt;Bo&gt;", age: 41, weight: 80, bodyFat: 12.5, goalWeight: 70, allergies: ["Soy"] });
    expect(saved).not.toHaveProperty("height");
    expect(saved).not.toHaveProperty("gender");
  });
});

describe("measurementsWith", () => {
  const texts = (changes: Partial<MeasurementTexts>): MeasurementTexts => ({ waist: "", hips: "", chest: "", arm: "", ...changes });

  it.each([
    ["typed figures as numbers", { waist: 80 }, texts({ waist: "79.5", arm: "31" }), { waist: 79.5, arm: 31 }],
    ["an emptied field removed", { waist: 80, hips: 95 }, texts({ hips: "95" }), { hips: 95 }],
    ["fields the page does not show kept", { waist: 80, neck: 38 }, texts({ waist: "80" }), { waist: 80, neck: 38 }],
  ])("%s", (_, stored, typed, expected) => expect(measurementsWith(stored, typed)).toStrictEqual(expected));
});
