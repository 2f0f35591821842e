import { describe, expect, it } from "vitest";
import type { MealEntry } from "../../core/records/foodLog";
import type { Goals } from "../../core/records/profile";
import type { WorkoutEntry } from "../../core/records/workouts";
import type { WeatherState } from "../../core/weather/weatherState";
import { buildTipPrompt, weatherText } from "./tipPrompt";

const goals: Goals = { calories: 2200, protein: 150, carbs: 250.5, fat: 70 };
const meal = (calories: number, protein: number, carbs: number, fat: number): MealEntry => ({ id: 1, name: "x", mealType: "Lunch", calories, protein, carbs, fat });
const workout = (caloriesBurned: number): WorkoutEntry => ({ id: 1, name: "w", duration: 30, caloriesBurned });

describe("buildTipPrompt", () => {
  it("writes the seven lines with stored goals, unrounded sums and the workout count", () => {
    const prompt = buildTipPrompt({
      now: new Date(2024, 4, 2, 9, 5, 7),
      locale: "en-GB",
      placeName: "Graz",
      weather: { kind: "known", current: { temperature_2m: 17.6, weather_code: 0, wind_speed_10m: 3 } },
      goals,
      meals: [meal(0.1, 10, 20.25, 5), meal(0.2, 12.5, 0, 1)],
      workouts: [workout(120), workout(80.5), workout(0)],
      profileName: "Ada",
    });
    expect(prompt.split("\n")).toEqual([
      "I am using the Fenruda app. It's currently 09:05:07 on Thursday. My location is Graz. The weather is 17.6°C.",
      "",
      "My goals for today are: 2200 kcal, 150g protein, 250.5g carbs, 70g fat.",
      `So far today, I have consumed: ${0.1 + 0.2} kcal, 22.5g protein, 20.25g carbs, 6g fat.`,
      "I have burned 200.5 kcal from 3 workout(s).",
      "",
      "Based on all this information, give me a single, concise, encouraging, and actionable tip for the rest of my day as Ada. The tip should be a single paragraph, no more than 3 sentences long. Do not use markdown.",
    ]);
  });

  it("says not available before place and weather are known, dashes for goals not set, and counts an empty day as zero", () => {
    const unsetGoals: Goals = { calories: 2200, fat: 0 };
    const prompt = buildTipPrompt({ now: new Date(2024, 4, 5, 21, 0), locale: "en-GB", placeName: null, weather: { kind: "unknown" }, goals: unsetGoals, meals: [], workouts: [], profileName: "Ada" });
    const lines = prompt.split("\n");
    expect(lines[0]).toBe("I am using the Fenruda app. It's currently 21:00:00 on Sunday. My location is not available. The weather is not available.");
    expect(lines[2]).toBe("My goals for today are: 2200 kcal, —g protein, —g carbs, 0g fat.");
    expect(lines.slice(3, 5)).toEqual(["So far today, I have consumed: 0 kcal, 0g protein, 0g carbs, 0g fat.", "I have burned 0 kcal from 0 workout(s)."]);
  });
});

describe("weatherText", () => {
  it.each<[WeatherState, string]>([
    [{ kind: "unknown" }, "not available"],
    [{ kind: "error", message: "Location access disabled in Settings." }, "Location access disabled in Settings."],
    [{ kind: "known", current: { temperature_2m: -3, weather_code: 3, wind_speed_10m: 0 } }, "-3°C"],
  ])("%j reads %s", (weather, text) => {
    expect(weatherText(weather)).toBe(text);
  });
});
