import type { LogData, MealEntry } from "../../../core/records/foodLog";
import { unescapeHtml } from "../../../core/store/escapeHtml";

export const FOOD_LOG_CSV_HEADER = [
  "Date",
  "Meal type",
  "Name",
  "Amount (g)",
  "Calories (kcal)",
  "Protein (g)",
  "Carbs (g)",
  "Fat (g)",
  "Sugar (g)",
  "Fiber (g)",
  "Sodium (mg)",
  "Cost (€)",
] as const;

// Excel reads a CSV file without it in the system's legacy code page, which garbles
// every name outside Latin-1; LibreOffice and Excel both take it as "this is UTF-8".
const BYTE_ORDER_MARK = "\uFEFF";
const LINE_END = "\r\n";

// Six decimals hide binary noise such as 0.30000000000000004 (costs are kept unrounded).
const numberFormat = new Intl.NumberFormat("en-US", { useGrouping: false, maximumFractionDigits: 6 });

// A number as a spreadsheet reads it everywhere: "." for decimals, no grouping; missing is empty.
function numberCell(value: unknown): string {
  if (typeof value !== "number" || !Number.isFinite(value)) return "";
  const text = numberFormat.format(value);
  return text === "-0" ? "0" : text;
}

// A text that a spreadsheet would take for a formula (names come from other people too:
// product databases, AI replies) gets a leading apostrophe, the usual guard.
function textCell(value: unknown): string {
  const text = typeof value === "string" ? unescapeHtml(value) : "";
  return /^[=+\-@\t\r]/.test(text) ? `'${text}` : text;
}

// Quoted only where needed: a comma, a quote or a line break; quotes inside are doubled.
function csvField(text: string): string {
  return /[",\r\n]/.test(text) ? `"${text.replace(/"/g, '""')}"` : text;
}

function mealRow(day: string, meal: MealEntry): string[] {
  return [
    day,
    textCell(meal.mealType),
    textCell(meal.name),
    numberCell(meal.amount),
    numberCell(meal.calories),
    numberCell(meal.protein),
    numberCell(meal.carbs),
    numberCell(meal.fat),
    numberCell(meal.sugar),
    numberCell(meal.fiber),
    numberCell(meal.sodium),
    numberCell(meal.cost),
  ];
}

export function countLoggedFoods(logData: LogData): number {
  return Object.values(logData).reduce((count, day) => count + (day.meals?.length ?? 0), 0);
}

// One row per logged food, days in date order and each day's foods in the order they were
// logged; CRLF line ends, as RFC 4180 has them.
export function foodLogCsv(logData: LogData): string {
  const rows: string[][] = [[...FOOD_LOG_CSV_HEADER]];
  for (const day of Object.keys(logData).sort()) {
    for (const meal of logData[day].meals ?? []) rows.push(mealRow(day, meal));
  }
  return BYTE_ORDER_MARK + rows.map((row) => row.map(csvField).join(",") + LINE_END).join("");
}
