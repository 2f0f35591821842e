// Plausible logs for benchmarks, deterministic for a given seed: the food log has every
// day of the last `days` days 4 to 6 meals weighed from the built-in catalogues and some
// water; the workout log 1 to 3 catalogue exercises a day.
import { shiftDayKey } from "../core/dayLog/dayKeys";
import { builtInFoods } from "../nutrition/catalogue/builtInFoods";
import { openFoodsCatalogue } from "../nutrition/catalogue/openFoodsCatalogue";
import { weighedEntry } from "../nutrition/catalogue/weighedEntry";
import { mealTypes, type LogData, type MealEntry } from "../core/records/foodLog";
import type { WorkoutEntry, WorkoutLog } from "../core/records/workouts";
import { estimateBurn } from "../fitness/workout/burnEstimate";
import { exerciseCatalogue } from "../fitness/workout/exerciseCatalogue";
import { exerciseEntry } from "../fitness/workout/workoutEntries";

// Small linear congruential generator: the same history on every run.
function random(seed: number): () => number {
  let state = seed >>> 0;
  return () => {
    state = (Math.imul(state, 1664525) + 1013904223) >>> 0;
    return state / 2 ** 32;
  };
}

export function generateHistory(lastDay: string, days = 1826, seed = 42): LogData {
  const next = random(seed);
  const foods = [...builtInFoods, ...openFoodsCatalogue];
  const logData: LogData = {};
  let id = Date.parse(`${shiftDayKey(lastDay, -days)}T08:00:00Z`);
  for (let back = days - 1; back >= 0; back--) {
    const day = shiftDayKey(lastDay, -back);
    const count = 4 + Math.floor(next() * 3);
    const meals: MealEntry[] = [];
    for (let i = 0; i < count; i++) {
      const food = foods[Math.floor(next() * foods.length)];
      const grams = Math.round((food.serving_grams ?? 100) * (0.5 + next()));
      meals.push(weighedEntry(food, grams, mealTypes[Math.min(i, 3)], (id += 3_600_000) + next()));
    }
    logData[day] = { meals, water: Math.floor(next() * 11), lastWaterLogTime: `${day}T18:00:00.000Z` };
  }
  return logData;
}

// Entries as a catalogue add makes them, at 75 kg and 15 to 90 minutes.
export function generateWorkoutHistory(lastDay: string, days = 1826, seed = 7): WorkoutLog {
  const next = random(seed);
  const workoutLog: WorkoutLog = {};
  let id = Date.parse(`${shiftDayKey(lastDay, -days)}T17:00:00Z`);
  for (let back = days - 1; back >= 0; back--) {
    const count = 1 + Math.floor(next() * 3);
    const workouts: WorkoutEntry[] = [];
    for (let i = 0; i < count; i++) {
      const exercise = exerciseCatalogue[Math.floor(next() * exerciseCatalogue.length)];
      const minutes = 15 + 5 * Math.floor(next() * 16);
      workouts.push(exerciseEntry(exercise, minutes, estimateBurn(exercise.caloriesPerKgPerHour, 75, minutes) ?? 0, (id += 3_600_000) + next()));
    }
    workoutLog[shiftDayKey(lastDay, -back)] = workouts;
  }
  return workoutLog;
}
