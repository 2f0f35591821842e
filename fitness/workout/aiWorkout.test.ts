import { describe, expect, it } from "vitest";
import { aiWorkoutEntry, aiWorkoutInstruction, BLANK_DESCRIPTION, checkAiRequest, parseAiWorkoutReply } from "./aiWorkout";
import { DURATION_TOO_LONG } from "./workoutDuration";

describe("parseAiWorkoutReply", () => {
  it.each([
    ["Name: Morning Run, Calories: 350", "Morning Run", 350],
    ["name:   Morning Run ,calories:350", "Morning Run", 350],
    ["NAME: Leg Day, CALORIES: 420", "Leg Day", 420],
    // The name ends at the comma just before "Calories:", not at an earlier one.
    ["Name: Run, Walk, and Stretch, Calories: 300", "Run, Walk, and Stretch", 300],
    // Without a calories part on its line the name runs to the end of that line.
    ["Name: Evening Swim\nCalories: 275", "Evening Swim", 275],
    ["Sure! Here you go:\nName: Spin Class, Calories: 510\nEnjoy.", "Spin Class", 510],
    ["Name: Spin Class, Calories: 510\r\n", "Spin Class", 510],
    // Digits read as a decimal integer: no octal, no fraction.
    ["Name: Yoga, Calories: 0350", "Yoga", 350],
    ["Name: Yoga, Calories: 180.7", "Yoga", 180],
    ["Name: Yoga, Calories: 180 kcal", "Yoga", 180],
    ["Name: Marathon, Calories: 2,600", "Marathon", 2600],
    ["Name: Rest, Calories: 0", "Rest", 0],
  ])("%j → %j with %s kcal", (reply, name, caloriesBurned) => {
    expect(parseAiWorkoutReply(reply)).toEqual({ name, caloriesBurned });
  });

  it.each([
    ["no calories part", "Name: Morning Run"],
    ["calories without digits", "Name: Morning Run, Calories: about three hundred"],
    ["a negative figure", "Name: Morning Run, Calories: -50"],
    // Only the digits after the first "Calories:" count.
    ["digits only after a later label", "Name: Run, Calories: many\nCalories: 300"],
    ["no name part", "Calories: 350"],
    ["an empty name", "Name: , Calories: 350"],
    ["prose", "You probably burned around 350 calories."],
    ["nothing", ""],
  ])("refuses %s", (_case, reply) => {
    expect(parseAiWorkoutReply(reply)).toBeNull();
  });
});

describe("the instruction", () => {
  it("fills in the weight and the duration as typed, even when empty", () => {
    expect(aiWorkoutInstruction(75.5, "45")).toBe(
      "You are a fitness AI that estimates calories burned. Based on the user's description, their weight (75.5 kg), and the workout duration (45 minutes), provide a concise name for the workout and an estimated number of calories burned. Respond ONLY in this exact format: \"Name: [Workout Name], Calories: [number]\". Do not add 'kcal' or any other text.",
    );
    expect(aiWorkoutInstruction(75, "")).toContain("their weight (75 kg), and the workout duration ( minutes)");
    expect(aiWorkoutInstruction(undefined, "30")).toContain("their weight (unknown kg)");
  });
});

describe("checkAiRequest", () => {
  it.each([
    ["Ran 5k", "30", { ok: true, minutes: 30 }],
    ["Ran 5k", "", { ok: true, minutes: 0 }],
    ["Ran 5k", "abc", { ok: true, minutes: 0 }],
    ["   \n ", "30", { ok: false, message: BLANK_DESCRIPTION }],
    ["", "1441", { ok: false, message: BLANK_DESCRIPTION }],
    ["Ran 5k", "1441", { ok: false, message: DURATION_TOO_LONG }],
  ])("%j for %j minutes → %j", (description, duration, expected) => {
    expect(checkAiRequest(description, duration)).toEqual(expected);
  });
});

describe("aiWorkoutEntry", () => {
  it("keeps the first 50 characters of the description and stores the texts escaped", () => {
    const description = "Intervals <hard> & fast: 10 x 400 m on the track, then a long cool-down jog";
    expect(aiWorkoutEntry({ name: "Track & Field", caloriesBurned: 520 }, description, 45, 7.5)).toEqual({
      id: 7.5,
      name: "Track &amp; Field",
      caloriesBurned: 520,
      duration: 45,
      type: "AI Logged",
      description: "Intervals &lt;hard&gt; &amp; fast: 10 x 400 m on the track, ",
    });
  });

  it("counts an emoji as one character and never cuts it in half", () => {
    const description = `${"🏃".repeat(49)}🚴 and more`;
    expect(aiWorkoutEntry({ name: "Ride", caloriesBurned: 1 }, description, 0, 1).description).toBe(`${"🏃".repeat(49)}🚴`);
  });
});
