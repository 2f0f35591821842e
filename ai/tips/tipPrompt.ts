import type { MealEntry } from "../../core/records/foodLog";
import type { Goals } from "../../core/records/profile";
import type { WorkoutEntry } from "../../core/records/workouts";
import { mealTotals } from "../../core/meals/mealTotals";
import type { WeatherState } from "../../core/weather/weatherState";
import { figureText } from "../client/figureText";

export interface TipPromptInput {
  now: Date;
  placeName: string | null;
  weather: WeatherState;
  // As stored, not the sleep-adjusted ones the rings use.
  goals: Goals;
  meals: readonly MealEntry[];
  workouts: readonly WorkoutEntry[];
  profileName: string;
  // The user's locale unless a test pins one.
  locale?: string;
}

const NOT_AVAILABLE = "not available";

export function weatherText(weather: WeatherState): string {
  if (weather.kind === "unknown") return NOT_AVAILABLE;
  if (weather.kind === "error") return weather.message;
  return `${weather.current.temperature_2m}°C`;
}

export function buildTipPrompt({ now, placeName, weather, goals, meals, workouts, profileName, locale }: TipPromptInput): string {
  const time = now.toLocaleTimeString(locale);
  const weekday = now.toLocaleDateString(locale, { weekday: "long" });
  // Unrounded, as the figures add up.
  const eaten = mealTotals(meals);
  const burned = workouts.reduce((total, workout) => total + workout.caloriesBurned, 0);
  return [
    `I am using the Fenruda app. It's currently ${time} on ${weekday}. My location is ${placeName ?? NOT_AVAILABLE}. The weather is ${weatherText(weather)}.`,
    "",
    `My goals for today are: ${figureText(goals.calories)} kcal, ${figureText(goals.protein)}g protein, ${figureText(goals.carbs)}g carbs, ${figureText(goals.fat)}g fat.`,
    `So far today, I have consumed: ${eaten.calories} kcal, ${eaten.protein}g protein, ${eaten.carbs}g carbs, ${eaten.fat}g fat.`,
    `I have burned ${burned} kcal from ${workouts.length} workout(s).`,
    "",
    `Based on all this information, give me a single, concise, encouraging, and actionable tip for the rest of my day as ${profileName}. The tip should be a single paragraph, no more than 3 sentences long. Do not use markdown.`,
  ].join("\n");
}
