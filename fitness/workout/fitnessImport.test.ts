import { describe, expect, it } from "vitest";
import { fitnessImportEntry, isDigitsOnly, type FitnessFields } from "./fitnessImport";

const fields = (changes: Partial<FitnessFields>): FitnessFields => ({ move: "", exercise: "", stand: "", steps: "", ...changes });

describe("isDigitsOnly", () => {
  it.each([
    ["", true],
    ["0", true],
    ["8500", true],
    ["8,500", false],
    ["12.5", false],
    ["-5", false],
    [" 5", false],
    ["1e3", false],
    ["٣", false],
  ])("%j → %s", (text, accepted) => {
    expect(isDigitsOnly(text)).toBe(accepted);
  });
});

describe("fitnessImportEntry", () => {
  it("logs Move as the burn and Exercise as the minutes, with 0 for empty Stand and Steps", () => {
    expect(fitnessImportEntry(fields({ move: "550", exercise: "45" }), 3.25)).toEqual({
      ok: true,
      entry: {
        id: 3.25,
        name: "Apple Fitness Import",
        caloriesBurned: 550,
        duration: 45,
        description: "Stand: 0h, Steps: 0",
        type: "Fitness Data",
      },
    });
  });

  it("writes Stand and Steps as numbers", () => {
    const imported = fitnessImportEntry(fields({ move: "0550", exercise: "45", stand: "012", steps: "8500" }), 1);
    expect(imported.ok && imported.entry).toMatchObject({ caloriesBurned: 550, description: "Stand: 12h, Steps: 8500" });
  });

  it.each([
    [{}, "Move (kcal) must be greater than 0."],
    [{ move: "0", exercise: "45" }, "Move (kcal) must be greater than 0."],
    [{ exercise: "45" }, "Move (kcal) must be greater than 0."],
    [{ move: "550" }, "Exercise (min) must be greater than 0."],
    [{ move: "550", exercise: "0" }, "Exercise (min) must be greater than 0."],
    [{ move: "20001", exercise: "45" }, "Enter kcal from 0 to 20,000."],
    [{ move: "550", exercise: "1441" }, "Enter minutes from 0 to 1,440."],
    [{ move: "550", exercise: "45", stand: "25" }, "Enter hours from 0 to 24."],
    [{ move: "550", exercise: "45", steps: "99999999999999999999" }, "Enter steps from 0 to 1,000,000."],
  ])("refuses %j with %j", (changes, message) => {
    expect(fitnessImportEntry(fields(changes), 1)).toEqual({ ok: false, message });
  });
});
