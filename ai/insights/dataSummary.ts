import type { AiLearningSettings, Goals } from "../../core/store/recordTypes";
import { readNumber } from "../../core/numbers/readNumber";
import { isPermitted } from "./learningPermissions";

export interface SummaryRecords {
  learning: Pick<AiLearningSettings, "dataPermissions">;
  goals: Goals;
  logData: Record<string, unknown>;
  workoutLog: Record<string, unknown>;
  journal: Record<string, unknown>;
}

const RECENT_DAYS = 30;

type Entry = Record<string, unknown>;
const asEntry = (value: unknown): Entry => (typeof value === "object" && value !== null ? (value as Entry) : {});
const listOf = (value: unknown): unknown[] => (Array.isArray(value) ? value : []);

// The days last written to the record, in writing order (JSON keeps member order).
const recentDays = (record: Record<string, unknown> | null | undefined) => Object.entries(record ?? {}).slice(-RECENT_DAYS);

function section(heading: string, lines: string[]): string[] {
  return ["", heading, ...lines];
}

function goalsSection(goals: Goals): string[] {
  return section("**Goals:**", [`- Calories: ${goals?.calories}, Protein: ${goals?.protein}g, Carbs: ${goals?.carbs}g, Fat: ${goals?.fat}g`]);
}

function foodSection(logData: Record<string, unknown>): string[] {
  const days = recentDays(logData);
  return section(
    `**Recent Food Log (${days.length} days):**`,
    days.map(([day, entry]) => {
      const meals = listOf(asEntry(entry).meals);
      const calories = meals.reduce<number>((sum, meal) => sum + readNumber(asEntry(meal).calories, "orZero"), 0);
      return `- ${day}: ${meals.length} meals, ~${Math.round(calories)} kcal`;
    }),
  );
}

function workoutSection(workoutLog: Record<string, unknown>): string[] {
  const days = recentDays(workoutLog);
  return section(
    `**Recent Workouts (${days.length} days with workouts):**`,
    days.flatMap(([day, workouts]) =>
      listOf(workouts).map((workout) => {
        const { name, duration } = asEntry(workout);
        return `- ${day}: ${name} (${duration} min)`;
      }),
    ),
  );
}

// Only whether a note exists is sent, never its text.
function journalSection(journal: Record<string, unknown>): string[] {
  const days = recentDays(journal);
  return section(
    `**Recent Journal Entries (${days.length} days):**`,
    days.map(([day, entry]) => {
      const { mood, note } = asEntry(entry);
      const hasNote = typeof note === "string" && note !== "";
      return `- ${day}: Mood - ${mood ? String(mood) : "N/A"}. Note - ${hasNote ? "Yes" : "No"}`;
    }),
  );
}

// The analysis prompt: the permitted records only, in a fixed order, one line each.
export function buildDataSummary({ learning, goals, logData, workoutLog, journal }: SummaryRecords): string {
  const lines = [
    "User Data Summary:",
    ...(isPermitted(learning, "goals") ? goalsSection(goals) : []),
    ...(isPermitted(learning, "foodLog") ? foodSection(logData) : []),
    ...(isPermitted(learning, "workoutLog") ? workoutSection(workoutLog) : []),
    ...(isPermitted(learning, "journal") ? journalSection(journal) : []),
  ];
  return lines.map((line) => `${line}\n`).join("");
}
