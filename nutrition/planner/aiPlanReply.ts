// Reads the plan out of the AI's markdown reply. Nothing here throws on odd text: lines
// that do not fit are skipped, and a day heading that is not a real date drops its block.
import { newEntryId } from "../../core/dayLog/logData";
import type { MealPlan, PlanEntry } from "../../core/records/foodLog";
import { dayKey } from "../../core/store/dates";
import { escapeHtml } from "../../core/store/escapeHtml";
import { emptyPlanDay, isPlanSlot } from "./planSlots";

const BOLD_RUN = /\*\*([^*]+)\*\*/g;
const DATE = /(\d{4})-(\d{2})-(\d{2})/;
const MEAL_LINE = /-\s*\*\*([^*]+?):\*\*(.*)$/;
const CALORIES = /Calories:\s*(\d+)/;
const PROTEIN = /Protein:\s*(\d+)/;

// The date of the first bold run of the line that holds one, as written; undefined when
// the line starts no day block.
function blockDate(line: string): string | undefined {
  for (const [, run] of line.matchAll(BOLD_RUN)) {
    const date = DATE.exec(run);
    if (date) return date[0];
  }
  return undefined;
}

// "2026-02-30" and "2026-13-01" match the pattern but name no calendar day.
export function isRealDayKey(text: string): boolean {
  const parts = /^(\d{4})-(\d{2})-(\d{2})$/.exec(text);
  if (!parts) return false;
  const date = new Date(2000, Number(parts[2]) - 1, Number(parts[3]));
  date.setFullYear(Number(parts[1]));
  return dayKey(date) === text;
}

function mealOf(line: string, makeId: () => number): { slot: string; entry: PlanEntry } | undefined {
  const meal = MEAL_LINE.exec(line);
  if (!meal) return undefined;
  const slot = meal[1].trim().toLowerCase();
  const rest = meal[2];
  const nameEnd = rest.indexOf("(");
  const name = nameEnd < 0 ? "" : rest.slice(0, nameEnd).trim();
  const calories = CALORIES.exec(rest);
  const protein = PROTEIN.exec(rest);
  if (!isPlanSlot(slot) || name === "" || !calories || !protein) return undefined;
  // Stored escaped like every other text that came from outside.
  const entry: PlanEntry = {
    id: makeId(),
    name: String(escapeHtml(name)),
    calories: parseInt(calories[1], 10),
    protein: parseInt(protein[1], 10),
    carbs: 0,
    fat: 0,
  };
  return { slot, entry };
}

// The plan days of the reply by day key; empty when no block names a real day.
export function parseAiMealPlan(reply: string, makeId: () => number = newEntryId): MealPlan {
  const days: MealPlan = {};
  // The block being read: its day when it is a real one, null for a block being skipped,
  // undefined before the first block.
  let current: string | null | undefined;
  for (const line of reply.split(/\r?\n/)) {
    const date = blockDate(line);
    if (date !== undefined) {
      current = isRealDayKey(date) ? date : null;
      // A day named twice keeps the later block only.
      if (current !== null) days[current] = emptyPlanDay();
      continue;
    }
    if (!current) continue;
    const meal = mealOf(line, makeId);
    if (meal) days[current][meal.slot]?.push(meal.entry);
  }
  return days;
}
