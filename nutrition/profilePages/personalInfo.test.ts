import { describe, expect, it } from "vitest";
import { bodyUnits } from "../../core/numbers/units";
import { defaultRecord } from "../../core/records/schema";
import {
  hasRefusedFigure,
  measurementsWith,
  measurementTextsOf,
  parsedWeight,
  personalInfoFieldsOf,
  profileWithPersonalInfo,
  startingWeight,
  type MeasurementTexts,
} from "./personalInfo";

const METRIC = bodyUnits("metric");
const IMPERIAL = bodyUnits("imperial");

describe("parsedWeight", () => {
  it.each([
    ["74.8", 74.8],
    ["74,8", 74.8],
    [" 80 ", 80],
    ["", null],
    ["0", null],
    ["heavy", null],
    ["1e3", null],
  ])("%j gives %j", (text, weight) => expect(parsedWeight(text, METRIC.weight)).toBe(weight));

  it("reads pounds as kilograms in imperial", () => expect(parsedWeight("150", IMPERIAL.weight)).toBe(68.04));
});

describe("startingWeight", () => {
  it.each([
    ["the day's weighing", { "2024-03-05": 76.4 }, 75, "76.4"],
    ["the profile's weight on a day without one", { "2024-03-01": 77 }, 75, "75"],
    ["an empty field without either", {}, undefined, ""],
  ])("shows %s", (_, log, profileWeight, shown) => expect(startingWeight(log, "2024-03-05", profileWeight, METRIC.weight)).toBe(shown));

  it("shows the weighing in pounds in imperial", () => expect(startingWeight({ "2024-03-05": 68.04 }, "2024-03-05", 75, IMPERIAL.weight)).toBe("150"));
});

describe("profileWithPersonalInfo", () => {
  const stored = { ...defaultRecord("profile"), name: "Ada", hasCompletedOnboarding: true, allergies: ["Soy"] };

  it("round-trips the stored profile unchanged apart from the weight", () => {
    expect(profileWithPersonalInfo(stored, personalInfoFieldsOf(stored, METRIC), 74, METRIC)).toStrictEqual({ ...stored, weight: 74 });
  });

  it.each([
    ["metric", METRIC],
    ["imperial", IMPERIAL],
  ])("keeps untouched height and goal weight as stored in %s", (_, units) => {
    const odd = { ...stored, height: 172.5, goalWeight: 63.3 };
    expect(profileWithPersonalInfo(odd, personalInfoFieldsOf(odd, units), 74, units)).toStrictEqual({ ...odd, weight: 74 });
  });

  it("stores inches and pounds as centimetres and kilograms", () => {
    const fields = { ...personalInfoFieldsOf(stored, IMPERIAL), height: "65", goalWeight: "140" };
    expect(profileWithPersonalInfo(stored, fields, 68.04, IMPERIAL)).toMatchObject({ height: 165.1, goalWeight: 63.5, weight: 68.04 });
  });

  it("stores figures as numbers and the name escaped, and leaves emptied fields out", () => {
    const fields = { ...personalInfoFieldsOf(stored, METRIC), name: "Al & <Bo>", age: "41", height: "", bodyFat: "12,5", gender: "" };
    const saved = profileWithPersonalInfo(stored, fields, 80, METRIC);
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
  ])("%s", (_, stored, typed, expected) => expect(measurementsWith(stored, typed, METRIC.length)).toStrictEqual(expected));

  it("shows and stores inches as centimetres in imperial", () => {
    expect(measurementTextsOf({ waist: 80 }, IMPERIAL.length)).toEqual({ waist: "31.5", hips: "", chest: "", arm: "" });
    expect(measurementsWith({ waist: 80 }, texts({ waist: "31.5", arm: "12" }), IMPERIAL.length)).toStrictEqual({ waist: 80, arm: 30.5 });
  });
});

describe("hasRefusedFigure", () => {
  const form = (changes: { weight?: string; age?: string; height?: string; bodyFat?: string; waist?: string }, units = METRIC) => ({
    weight: changes.weight ?? "70",
    fields: { ...personalInfoFieldsOf(defaultRecord("profile"), units), ...changes },
    measurements: { waist: changes.waist ?? "", hips: "", chest: "", arm: "" },
  });

  it.each([
    ["the default profile", {}, false],
    ["empty optional figures", { age: "", height: "", bodyFat: "" }, false],
    ["no weight", { weight: "" }, true],
    ["age -5", { age: "-5" }, true],
    ["age 999", { age: "999" }, true],
    ["age 12", { age: "12" }, true],
    ["age 30.5", { age: "30.5" }, true],
    ["weight 0.5", { weight: "0.5" }, true],
    ["weight 99999", { weight: "99999" }, true],
    ["weight 20", { weight: "20" }, false],
    ["weight 500", { weight: "500" }, false],
    ["body fat -20", { bodyFat: "-20" }, true],
    ["body fat 12,5", { bodyFat: "12,5" }, false],
    ["height 0x10", { height: "0x10" }, true],
    ["height 1e2", { height: "1e2" }, true],
    ["waist -3", { waist: "-3" }, true],
  ])("%s → %s", (_, changes, refused) => expect(hasRefusedFigure(form(changes), METRIC)).toBe(refused));

  it.each([
    ["44.1", false],
    ["44", true],
    ["1102.3", false],
    ["1103", true],
  ])("%s lbs refused in imperial: %s", (weight, refused) => expect(hasRefusedFigure(form({ weight }, IMPERIAL), IMPERIAL)).toBe(refused));
});
