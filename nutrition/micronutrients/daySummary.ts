import { roundTo } from "../../core/numbers/roundTo";
import type { MealEntry } from "../../core/records/foodLog";
import { micronutrientKeys, type MicronutrientKey } from "../../core/records/micronutrients";
import { dailyValues } from "./dailyValues";
import { micronutrientLabels } from "./micronutrientLabels";

export interface MicronutrientLine {
  key: MicronutrientKey;
  label: string;
  // Sum over the entries that have a value; null when none has one.
  total: number | null;
  // Whole per cent of the Daily Value; null when no entry has a value.
  percent: number | null;
  // Entries of the day, and those of them without a value for this nutrient.
  entries: number;
  withoutData: number;
}

// One line per micronutrient for a day's entries. An entry without a value is counted
// apart, never as 0: the day's 35 % may be more when three foods said nothing.
export function micronutrientSummary(meals: readonly MealEntry[]): MicronutrientLine[] {
  return micronutrientKeys.map((key) => {
    const values = meals.map((meal) => meal.micronutrients?.[key]).filter((value): value is number => value !== undefined);
    const total = values.length > 0 ? values.reduce((sum, value) => sum + value, 0) : null;
    return {
      key,
      label: micronutrientLabels[key].label,
      total,
      percent: total === null ? null : roundTo((total / dailyValues[key]) * 100, 0),
      entries: meals.length,
      withoutData: meals.length - values.length,
    };
  });
}

const foods = (count: number) => (count === 1 ? "1 food" : `${count} foods`);

// "Vitamin D: 35 % (3 foods without data)"; "Vitamin D: no data (3 foods)" when no
// entry has a value; a trace shows as "<1 %" rather than a 0 that reads as none.
export function summaryLineText(line: MicronutrientLine): string {
  if (line.total === null || line.percent === null) return `${line.label}: no data (${foods(line.entries)})`;
  const percent = line.percent === 0 && line.total > 0 ? "<1 %" : `${line.percent} %`;
  const missing = line.withoutData > 0 ? ` (${foods(line.withoutData)} without data)` : "";
  return `${line.label}: ${percent}${missing}`;
}
