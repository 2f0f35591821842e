import type { MealEntry } from "../../core/dayLog/logData";
import type { Goals } from "../../core/store/recordTypes";
import type { WorkoutEntry } from "../../core/entries/workoutEntry";
import { mealTotals } from "../../core/meals/mealTotals";
import { readNumber } from "../../core/numbers/readNumber";
import type { WeatherState } from "../../core/weather/weatherState";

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

const sum = <T>(items: readonly T[], field: (item: T) => unknown) => items.reduce((total, item) => total + readNumber(field(item), "orZero"), 0);

export function buildTipPrompt({ now, placeName, weather, goals, meals, workouts, profileName, locale }: TipPromptInput): string {
  const time = now.toLocaleTimeString(locale);
  const weekday = now.toLocaleDateString(locale, { weekday: "long" });
  // Unrounded, as the figures add up.
  const eaten = mealTotals(meals);
  const burned = sum(workouts, (workout) => workout?.caloriesBurned);
  return [
    `I am using the Fenruda app. It's currently ${time} on ${weekday}. My location is ${placeName ?? NOT_AVAILABLE}. The weather is ${weatherText(weather)}.`,
    "",
    `My goals for today are: ${goals.calories} kcal, ${goals.protein}g protein, ${goals.carbs}g carbs, ${goals.fat}g fat.`,
    `So far today, I have consumed: ${eaten.calories} kcal, ${eaten.protein}g protein, ${eaten.carbs}g carbs, ${eaten.fat}g fat.`,
    `I have burned ${burned} kcal from ${workouts.length} workout(s).`,
    "",
    `Based on all this information, give me a single, concise, encouraging, and actionable tip for the rest of my day as ${profileName}. The tip should be a single paragraph, no more than 3 sentences long. Do not use markdown.`,
  ].join("\n");
}
