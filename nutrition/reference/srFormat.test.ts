import { describe, expect, it } from "vitest";
import { decodeLatin1, parseRecords, readNumber, splitRecord } from "./srFormat";

describe("decodeLatin1", () => {
  it("reads bytes above 0x7F as their Latin-1 characters, not as UTF-8", () => {
    // "~328~^~µg~^~VITD~" with µ as the single byte 0xB5, then "é" (0xE9)
    const bytes = Uint8Array.from([0x7e, 0x33, 0x32, 0x38, 0x7e, 0x5e, 0x7e, 0xb5, 0x67, 0x7e, 0x5e, 0xe9]);
    expect(decodeLatin1(bytes)).toBe("~328~^~µg~^é");
  });

  it("decodes a text longer than one chunk without losing or reordering bytes", () => {
    const bytes = Uint8Array.from({ length: 70_000 }, (_, i) => (i * 7) % 256);
    const oneByOne = Array.from(bytes, (byte) => String.fromCharCode(byte)).join("");
    expect(decodeLatin1(bytes)).toBe(oneByOne);
  });
});

describe("splitRecord", () => {
  it.each([
    ["text and numeric fields", "~01001~^~Butter, salted~^15.87^717", ["01001", "Butter, salted", "15.87", "717"]],
    ["empty numeric fields stay empty", "~01001~^^0.85^", ["01001", "", "0.85", ""]],
    ["an empty text field", "~01001~^~~^~Y~", ["01001", "", "Y"]],
    ["a caret inside a text field is text", "~01001~^~1 cup ^ packed~^227", ["01001", "1 cup ^ packed", "227"]],
    ["a tilde inside a text field is text", "~a~b~^5", ["a~b", "5"]],
    ["quotes and commas are plain text", '~pat (1" sq, 1/3" high)~^5.0', ['pat (1" sq, 1/3" high)', "5.0"]],
    ["a single field", "~0100~", ["0100"]],
  ])("%s", (_, line, fields) => {
    expect(splitRecord(line)).toEqual(fields);
  });

  it.each([
    ["an unclosed text field", "~01001^5"],
    ["text after a closing tilde", "~01001~x^5"],
  ])("refuses %s", (_, line) => {
    expect(() => splitRecord(line)).toThrow();
  });
});

describe("parseRecords", () => {
  it.each([
    ["CRLF", "~a~^1\r\n~b~^2\r\n"],
    ["LF", "~a~^1\n~b~^2\n"],
    ["no final line end", "~a~^1\r\n~b~^2"],
    ["blank lines", "\r\n~a~^1\r\n\r\n~b~^2\r\n\r\n"],
  ])("splits lines ending in %s", (_, text) => {
    expect(parseRecords(text)).toEqual([
      ["a", "1"],
      ["b", "2"],
    ]);
  });
});

describe("readNumber", () => {
  it.each([
    ["", null],
    ["  ", null],
    ["0", 0],
    ["0.0", 0],
    [".5", 0.5],
    ["717", 717],
    ["51.368", 51.368],
  ])("reads %j as %j", (field, value) => {
    expect(readNumber(field)).toBe(value);
  });

  it.each(["abc", "1,5", "12a"])("refuses %j instead of guessing", (field) => {
    expect(() => readNumber(field)).toThrow();
  });
});
