import { describe, expect, it } from "vitest";
import { planReply } from "./planReply";

const NOW = 1_717_000_000_000;
const HEADER = ["**Plan Name:**  Upper & Lower ", "**Description:** Four days of strength.", "**Avg. Duration (min):** 50"];
const reply = (...lines: string[]) => lines.join("\n");

describe("planReply reads a reply in the asked format", () => {
  it("reads the header, then one day per piece after the first", () => {
    const text = reply(
      ...HEADER,
      "",
      "---",
      "**Day 1: Upper Body**",
      "- Bench Press: 4x8",
      "-   Pull-ups: 3x10  ",
      "",
      "---",
      "**Day 2: Rest**",
      "---",
      "**Day 3: Lower Body**",
      "- Squats: 5x5",
    );
    expect(planReply(text, NOW)).toEqual({
      id: `custom-ai-${NOW}`,
      name: "Upper & Lower",
      description: "Four days of strength.",
      duration: 50,
      schedule: [
        { day: 1, focus: "Upper Body", exercises: ["Bench Press: 4x8", "Pull-ups: 3x10"] },
        { day: 2, focus: "Rest", exercises: [] },
        { day: 3, focus: "Lower Body", exercises: ["Squats: 5x5"] },
      ],
    });
  });

  it.each([
    ["a piece without the day form is numbered by its position", ["Chest work", "- Dips: 3x12"], { day: 1, focus: "Workout Day 1", exercises: ["Dips: 3x12"] }],
    ["the day number written by the AI is not used", ["**Day 5: Arms**", "- Curls"], { day: 1, focus: "Arms", exercises: ["Curls"] }],
    ["only the leading list hyphen goes; inner hyphens stay", ["**Day 1: Back**", "- T-Bar Rows: 3x10", "Face-pulls"], { day: 1, focus: "Back", exercises: ["T-Bar Rows: 3x10", "Face-pulls"] }],
    ["a day line alone is a rest day", ["  **Day 1: Recovery**  "], { day: 1, focus: "Recovery", exercises: [] }],
  ])("%s", (_case, pieceLines, day) => {
    expect(planReply(reply(...HEADER, "---", ...pieceLines), NOW)?.schedule).toEqual([day]);
  });

  it("numbers later pieces without the day form by their own position", () => {
    const text = reply(...HEADER, "---", "**Day 1: Legs**", "---", "Something else", "- Plank");
    expect(planReply(text, NOW)?.schedule[1]).toEqual({ day: 2, focus: "Workout Day 2", exercises: ["Plank"] });
  });

  it("takes the duration's digits even when a unit follows", () => {
    expect(planReply(reply(HEADER[0], HEADER[1], "**Avg. Duration (min):** 45 minutes", "---", "**Day 1: A**"), NOW)?.duration).toBe(45);
  });
});

describe("planReply refuses a reply off the format", () => {
  const day = ["---", "**Day 1: Legs**", "- Squats"];
  it.each([
    ["the description line second is missing", [HEADER[0], "Here is your plan!", HEADER[1], HEADER[2], ...day]],
    ["the header lines are out of order", [HEADER[1], HEADER[0], HEADER[2], ...day]],
    ["a greeting comes first", ["Sure! Here you go:", ...HEADER, ...day]],
    ["the duration is not digits", [HEADER[0], HEADER[1], "**Avg. Duration (min):** about an hour", ...day]],
    ["the duration is a run of digits too long to be real", [HEADER[0], HEADER[1], `**Avg. Duration (min):** ${"9".repeat(30)}`, ...day]],
    ["the markers lack their bold marks", ["Plan Name: Legs", "Description: x", "Avg. Duration (min): 30", ...day]],
    ["there is no day piece", HEADER],
    ["it is empty", [""]],
    ["it is garbage", ["{\"plan\": 3}", "<html>"]],
  ])("when %s", (_case, lines) => {
    expect(planReply(reply(...lines), NOW)).toBeNull();
  });
});
