import { describe, expect, it } from "vitest";
import { isAnalysisDue } from "./analysisDue";

describe("isAnalysisDue", () => {
  it.each([
    [null, "weekly", true],
    [null, "daily", true],
    ["2024-05-10", "daily", false],
    ["2024-05-09", "daily", true],
    ["2024-05-04", "weekly", false],
    ["2024-05-03", "weekly", true],
    ["2024-04-01", "weekly", true],
    ["2024-03-30", "daily", true],
    ["2024-05-04", "unknown", false],
    ["2024-05-11", "daily", false],
  ])("last analysis %s, %s: due %s on 2024-05-10", (last, frequency, due) => {
    expect(isAnalysisDue(last, frequency, "2024-05-10")).toBe(due);
  });

  it("counts whole calendar days across the clock changes of zones that have them", () => {
    expect(isAnalysisDue("2024-03-25", "weekly", "2024-04-01")).toBe(true);
    expect(isAnalysisDue("2024-10-21", "weekly", "2024-10-28")).toBe(true);
    expect(isAnalysisDue("2024-10-22", "weekly", "2024-10-28")).toBe(false);
  });
});
