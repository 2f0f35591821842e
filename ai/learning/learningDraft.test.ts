import { describe, expect, it } from "vitest";
import type { AiLearningSettings } from "../../core/records/ai";
import { NEEDS_KEY_MESSAGE, permissionLabel, permissionMembers, switchLearning, withPermission } from "./learningDraft";

const draft: AiLearningSettings = {
  isEnabled: false,
  dataPermissions: { foodLog: true, workoutLog: true, journal: true, goals: true },
  analysisFrequency: "weekly",
};

describe("permissionLabel", () => {
  it.each([
    ["foodLog", "Food Log"],
    ["workoutLog", "Workout Log"],
    ["journal", "Journal"],
    ["goals", "Goals"],
  ])("%s reads %s", (member, label) => {
    expect(permissionLabel(member)).toBe(label);
  });
});

describe("permissionMembers", () => {
  it("keeps the record's order and adds members an older record lacks, in the default order", () => {
    const older = { dataPermissions: { goals: false, journal: true } } as unknown as AiLearningSettings;
    expect(permissionMembers(older)).toEqual(["goals", "journal", "foodLog", "workoutLog"]);
    expect(permissionMembers({} as AiLearningSettings)).toEqual(["foodLog", "workoutLog", "journal", "goals"]);
  });
});

describe("withPermission", () => {
  it("flips one member, reading a missing one as on", () => {
    expect(withPermission(draft, "journal").dataPermissions).toEqual({ foodLog: true, workoutLog: true, journal: false, goals: true });
    const older = { ...draft, dataPermissions: {} } as unknown as AiLearningSettings;
    expect(withPermission(older, "goals").dataPermissions).toEqual({ goals: false });
  });
});

describe("switchLearning", () => {
  it.each([
    [true, true, { draft: { ...draft, isEnabled: true } }],
    [true, false, { refused: NEEDS_KEY_MESSAGE }],
    [false, false, { draft: { ...draft, isEnabled: false } }],
  ])("on %s with a key %s", (isOn, isKeySet, result) => {
    expect(switchLearning(draft, isOn, isKeySet)).toEqual(result);
  });
});
