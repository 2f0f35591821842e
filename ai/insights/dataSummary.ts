import type { AiLearningSettings } from "../../core/records/ai";
import type { LogData } from "../../core/records/foodLog";
import type { Journal } from "../../core/records/journal";
import type { Goals } from "../../core/records/profile";
import type { WorkoutLog } from "../../core/records/workouts";
import { figureText } from "../client/figureText";
import { isPermitted } from "./learningPermissions";

export interface SummaryRecords {
  learning: Pick<AiLearningSettings, "dataPermissions">;
  goals: Goals;
  logData: LogData;
  workoutLog: WorkoutLog;
  journal: Journal;
}

const RECENT_DAYS = 30;

// The days last written to the record, in writing order (JSON keeps member order).
const recentDays = <T>(record: Record<string, T>) => Object.entries(record).slice(-RECENT_DAYS);

function section(heading: string, lines: string[]): string[] {
  return ["", heading, ...lines];
}

function goalsSection(goals: Goals): string[] {
  const { calories, protein, carbs, fat } = goals;
  return section("**Goals:**", [
    `- Calories: ${figureText(calories)}, Protein: ${figureText(protein)}g, Carbs: ${figureText(carbs)}g, Fat: ${figureText(fat)}g`,
  ]);
}

function foodSection(logData: LogData): string[] {
  const days = recentDays(logData);
  return section(
    `**Recent Food Log (${days.length} days):**`,
    days.map(([day, entry]) => {
      const meals = entry.meals ?? [];
      const calories = meals.reduce((sum, meal) => sum + meal.calories, 0);
      return `- ${day}: ${meals.length} meals, ~${Math.round(calories)} kcal`;
    }),
  );
}

function workoutSection(workoutLog: WorkoutLog): string[] {
  const days = recentDays(workoutLog);
  return section(
    `**Recent Workouts (${days.length} days with workouts):**`,
    days.flatMap(([day, workouts]) => workouts.map(({ name, duration }) => `- ${day}: ${name} (${duration} min)`)),
  );
}

// Only whether a note exists is sent, never its text.
function journalSection(journal: Journal): string[] {
  const days = recentDays(journal);
  return section(
    `**Recent Journal Entries (${days.length} days):**`,
    days.map(([day, { mood, note }]) => `- ${day}: Mood - ${mood ? mood : "N/A"}. Note - ${note !== "" ? "Yes" : "No"}`),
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
