import { daysBetween } from "../../core/dayLog/dayKeys";
import type { ActiveWorkoutPlan, WorkoutPlan, WorkoutPlanDay } from "../../core/records/workouts";
import { todayKey } from "../../core/store/dates";
import { unescapeHtml } from "../../core/store/escapeHtml";

const planDay = (day: number, focus: string, exercises: string[] = []): WorkoutPlanDay => ({ day, focus, exercises });

export const presetWorkoutPlans: readonly WorkoutPlan[] = [
  {
    id: "wp_1",
    name: "3-Day Full Body Blast",
    description: "A balanced plan for beginners hitting all major muscle groups.",
    duration: 45,
    days: 3,
    schedule: [
      planDay(1, "Full Body A", ["Squats: 3x10", "Bench Press: 3x10", "Rows: 3x10", "Overhead Press: 3x12"]),
      planDay(2, "Rest or Light Cardio", ["30 min Walk or Jog"]),
      planDay(3, "Full Body B", ["Deadlifts: 3x8", "Pull-ups: 3xAMRAP", "Lunges: 3x12/leg", "Plank: 3x60s"]),
      planDay(4, "Rest"),
      planDay(5, "Full Body C", ["Leg Press: 3x15", "Dumbbell Press: 3x12", "Lat Pulldowns: 3x12", "Bicep Curls: 3x15"]),
      planDay(6, "Rest"),
      planDay(7, "Rest"),
    ],
  },
  {
    id: "wp_2",
    name: "5-Day Strength Split",
    description: "An intermediate plan focusing on different muscle groups each day for maximum strength gain.",
    duration: 60,
    days: 5,
    schedule: [
      planDay(1, "Chest", ["Bench Press: 4x8", "Incline DB Press: 3x12", "Cable Flys: 3x15"]),
      planDay(2, "Back", ["Deadlifts: 4x6", "Pull-ups: 4xAMRAP", "T-Bar Rows: 3x10"]),
      planDay(3, "Legs", ["Squats: 4x8", "Leg Press: 3x15", "Hamstring Curls: 3x15"]),
      planDay(4, "Rest"),
      planDay(5, "Shoulders", ["Overhead Press: 4x8", "Lateral Raises: 4x15", "Face Pulls: 3x20"]),
      planDay(6, "Arms", ["Bicep Curls: 3x12", "Tricep Pushdowns: 3x12", "Hammer Curls: 3x12"]),
      planDay(7, "Rest"),
    ],
  },
];

// The plans offered everywhere: the built-in ones, then the user's in creation order.
export function planList(customWorkoutPlans: readonly WorkoutPlan[]): WorkoutPlan[] {
  return [...presetWorkoutPlans, ...customWorkoutPlans];
}

// Written in the editor or by the AI: these can be edited and deleted.
export const isCustomPlan = (plan: WorkoutPlan) => plan.id.startsWith("custom-");

// Texts as typed: the user's plans are stored escaped.
export interface TodaysPlanDay {
  planName: string;
  day: WorkoutPlanDay;
}

const isDayKey = (value: unknown): value is string => typeof value === "string" && /^\d{4}-\d{2}-\d{2}$/.test(value);

// The plan day that falls on `today`, counting the start day as day 1 and repeating weekly.
export function todaysPlanDay(
  activeWorkoutPlan: ActiveWorkoutPlan | null,
  customWorkoutPlans: readonly WorkoutPlan[],
  today: string = todayKey(),
): TodaysPlanDay | null {
  if (!activeWorkoutPlan?.planId) return null;
  const plan = planList(customWorkoutPlans).find((candidate) => candidate.id === activeWorkoutPlan.planId);
  if (!plan || !isDayKey(activeWorkoutPlan.startDate)) return null;
  const elapsed = daysBetween(activeWorkoutPlan.startDate, today);
  if (elapsed < 0) return null;
  const day = plan.schedule.find((entry) => entry.day === (elapsed % 7) + 1);
  if (!day) return null;
  return {
    planName: unescapeHtml(plan.name),
    day: { ...day, focus: unescapeHtml(day.focus), exercises: day.exercises.map(unescapeHtml) },
  };
}
