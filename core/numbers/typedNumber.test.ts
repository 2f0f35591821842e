import { describe, expect, it } from "vitest";
import { parseTypedNumber, refusalOf, type NumberRange, type TypedNumberRefusal } from "./typedNumber";

const grams: NumberRange = { min: 0, max: 5000 };
const celsius: NumberRange = { min: -50, max: 60 };
const age: NumberRange = { min: 13, max: 120, whole: true };

describe("parseTypedNumber", () => {
  it.each<[string, NumberRange, number]>([
    ["12.5", grams, 12.5],
    ["1,5", grams, 1.5],
    [" 7 ", grams, 7],
    ["0", grams, 0],
    ["5000", grams, 5000],
    ["120.", grams, 120],
    [".5", grams, 0.5],
    ["007", grams, 7],
    ["-5", celsius, -5],
    ["-0", celsius, 0],
    ["30", age, 30],
  ])("reads %j as a number", (text, range, value) => {
    expect(parseTypedNumber(text, range)).toEqual({ ok: true, value });
  });

  it.each<[string, NumberRange, TypedNumberRefusal]>([
    ["", grams, "empty"],
    ["   ", grams, "empty"],
    ["-5", grams, "outOfRange"],
    ["5000.01", grams, "outOfRange"],
    ["99999999", grams, "outOfRange"],
    ["9".repeat(330), grams, "notANumber"],
    ["0x10", grams, "notANumber"],
    ["1e308", grams, "notANumber"],
    ["1E3", grams, "notANumber"],
    ["Infinity", grams, "notANumber"],
    ["NaN", grams, "notANumber"],
    ["abc", grams, "notANumber"],
    ["12a", grams, "notANumber"],
    ["1.2.3", grams, "notANumber"],
    ["1.000,5", grams, "notANumber"],
    ["+5", grams, "notANumber"],
    ["-", celsius, "notANumber"],
    [".", grams, "notANumber"],
    ["- 5", celsius, "notANumber"],
    ["30.5", age, "outOfRange"],
    ["12", age, "outOfRange"],
  ])("refuses %j", (text, range, reason) => {
    const parsed = parseTypedNumber(text, range);
    expect(parsed.ok ? parsed : parsed.reason).toBe(reason);
  });

  it.each<[NumberRange, string]>([
    [grams, "Enter a number from 0 to 5,000."],
    [{ min: 0, max: 10000, label: "kcal" }, "Enter kcal from 0 to 10,000."],
    [age, "Enter a whole number from 13 to 120."],
    [{ min: 2, max: 70, label: "a body fat percentage" }, "Enter a body fat percentage from 2 to 70."],
  ])("words the refusal for the range %j", (range, message) => {
    const parsed = parseTypedNumber("x", range);
    expect(parsed.ok ? undefined : parsed.message).toBe(message);
  });
});

describe("refusalOf", () => {
  it.each<[string, NumberRange, string | undefined]>([
    ["12", grams, undefined],
    ["", grams, "Enter a number from 0 to 5,000."],
    ["", { ...grams, allowEmpty: true }, undefined],
    ["abc", { ...grams, allowEmpty: true }, "Enter a number from 0 to 5,000."],
  ])("for %j in %j shows %j", (text, range, shown) => {
    expect(refusalOf(parseTypedNumber(text, range), range)).toBe(shown);
  });
});
