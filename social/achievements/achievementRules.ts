// The rules that unlock the badges, worked out from the records alone. "Today" is the
// local day of `now`, never the day chosen in the date navigator. Every fact that walks
// the whole history (years of days) is computed at most once per pass, and only when a
// badge that still needs it is locked; the windowed rules read only their own days.
import type { Achievement } from "../../core/records/achievements";
import type { DayLog } from "../../core/records/foodLog";
import type { Records } from "../../core/records/schema";
import { dayKey, weekStart } from "../../core/store/dates";
import { roundTo } from "../../core/numbers/roundTo";
import { budgetFigures } from "../../nutrition/budget/budgetProgress";
import { monthSpending, weekSpending } from "../../nutrition/budget/spending";
import type { AchievementId } from "./achievementDefinitions";
import { dayNumber, dayWalker, previousDayKey } from "./dayWalk";

export type AchievementRecords = Pick<
  Records,
  | "logData"
  | "goals"
  | "profile"
  | "customMeals"
  | "sleepLog"
  | "progressPhotos"
  | "weightLog"
  | "workoutLog"
  | "customWorkoutPlans"
  | "mealPlan"
  | "shoppingList"
  | "groceries"
  | "budgetSettings"
  | "fastingData"
  | "challenges"
>;

// The order rules are tried in, and so the order of the toasts and of the appended entries.
export const evaluationOrder: readonly AchievementId[] = [
  "log_1_day",
  "log_7_days",
  "log_30_days",
  "log_90_days",
  "log_365_days",
  "log_every_meal_1",
  "log_sleep_1",
  "log_sleep_7",
  "create_recipe",
  "create_recipe_10",
  "log_workout_1",
  "log_workout_10",
  "workout_pro_50",
  "log_workout_100",
  "workout_variety_3",
  "plan_workout_1",
  "hit_calorie_goal",
  "hit_water_goal",
  "perfect_macros_1",
  "perfect_week",
  "use_restaurant_ai",
  "global_eater",
  "ai_workout_plan",
  "plan_full_week",
  "shop_list_1",
  "shop_list_10",
  "use_groceries_1",
  "budget_master_1_month",
  "budget_master_1_week",
  "add_photo_1",
  "complete_fast_1",
  "reach_weight_goal",
  "weight_loss_5",
  "weight_gain_2",
  "complete_challenge_1",
];

export const MAX_STREAK_DAYS = 365;
// How far back the last day of a perfect week may lie.
const PERFECT_WEEK_LOOKBACK_DAYS = 364;
const WEEK_DAYS = 7;
const CALORIE_GOAL_MARGIN = 50;
const PROTEIN_MARGIN = 10;
const CARBS_MARGIN = 20;
const FAT_MARGIN = 10;
// Used where goals lack the water target, as the water card does.
const DEFAULT_WATER_GOAL = 8;
// Sums of decimal figures (31.1 + 18.9 …) carry binary error; a bound is met within this.
const FIGURE_TOLERANCE = 1e-6;

const has = (record: object, key: string) => Object.hasOwn(record, key);

// Whether the record has any member, without listing years of day keys.
function hasAnyMember(record: object): boolean {
  for (const key in record) if (Object.hasOwn(record, key)) return true;
  return false;
}

function sumOf<T>(list: readonly T[] | undefined, figure: (item: T) => number): number {
  let total = 0;
  for (const item of list ?? []) total += figure(item);
  return total;
}

// Days in a row that the record has, counting back from today (0 when today is missing).
export function foodLogStreak(logData: Records["logData"], today: string): number {
  const back = dayWalker(today, -1);
  let count = 0;
  for (let key = today; count < MAX_STREAK_DAYS && has(logData, key); key = back.next()) count++;
  return count;
}

// As the food-log streak, except that a night not yet logged today does not break it.
export function sleepStreak(sleepLog: Records["sleepLog"], today: string): number {
  const back = dayWalker(today, -1);
  const examined = has(sleepLog, today) ? MAX_STREAK_DAYS : MAX_STREAK_DAYS - 1;
  let count = 0;
  for (let seen = 0, key = has(sleepLog, today) ? today : back.next(); seen < examined && has(sleepLog, key); seen++, key = back.next()) count++;
  return count;
}

// Net calories of the day: eaten minus burned in workouts.
export function netCalories(day: Partial<DayLog> | undefined, workouts: Records["workoutLog"][string] | undefined): number {
  return sumOf(day?.meals, (meal) => meal.calories) - sumOf(workouts, (workout) => workout.caloriesBurned);
}

const withinMargin = (value: number, goal: number, margin: number) => Math.abs(value - goal) <= margin + FIGURE_TOLERANCE;

// A day whose summed macros each lie within their margin of the goal (bounds included).
// A goal that is not set cannot be hit.
export function isMacroDay(day: Partial<DayLog>, goals: Records["goals"]): boolean {
  const { protein, carbs, fat } = goals;
  if (protein === undefined || carbs === undefined || fat === undefined) return false;
  let proteinSum = 0;
  let carbsSum = 0;
  let fatSum = 0;
  for (const meal of day.meals ?? []) {
    proteinSum += meal.protein;
    carbsSum += meal.carbs;
    fatSum += meal.fat;
  }
  return withinMargin(proteinSum, protein, PROTEIN_MARGIN) && withinMargin(carbsSum, carbs, CARBS_MARGIN) && withinMargin(fatSum, fat, FAT_MARGIN);
}

// Seven macro days in a row whose last day is today or at most 364 days before it.
export function hasPerfectWeek(isMacroDayKey: (key: string) => boolean, today: string): boolean {
  const earliest = PERFECT_WEEK_LOOKBACK_DAYS + WEEK_DAYS - 1;
  // Backwards from today: the run counts macro days from the earliest of a window on.
  const back = dayWalker(today, -1);
  let run = 0;
  for (let daysBack = 0, key = today; daysBack <= earliest; daysBack++, key = back.next()) {
    run = isMacroDayKey(key) ? run + 1 : 0;
    // The window's last day lies WEEK_DAYS - 1 days after this one.
    if (run >= WEEK_DAYS && daysBack - (WEEK_DAYS - 1) <= PERFECT_WEEK_LOOKBACK_DAYS) return true;
  }
  return false;
}

// Seven planner days that follow each other on the calendar: from each day that starts
// a run (its day before is not planned), the run is followed for up to seven days.
export function hasPlannedWeek(mealPlan: Records["mealPlan"]): boolean {
  const days = new Set<number>();
  for (const key in mealPlan) if (has(mealPlan, key)) days.add(dayNumber(key));
  if (days.size < WEEK_DAYS) return false;
  for (const day of days) {
    if (days.has(day - 1)) continue;
    let run = 1;
    while (run < WEEK_DAYS && days.has(day + run)) run++;
    if (run >= WEEK_DAYS) return true;
  }
  return false;
}

// Food spending from above 0 up to the budget, compared in cents so costs adding up
// to the budget exactly are not a hair over it.
const isWithinBudget = (spent: number, budget: number) => spent > 0 && roundTo(spent, 2) <= roundTo(budget, 2);

// Food cost of the Monday-to-Sunday week before the one of today.
export function previousWeekCost(logData: Records["logData"], now: Date): number {
  const lastSunday = previousDayKey(dayKey(weekStart(now)));
  return weekSpending(logData, lastSunday).total;
}

// Food cost of the calendar month before the one of today.
export function previousMonthCost(logData: Records["logData"], now: Date): number {
  const lastDayOfPreviousMonth = dayKey(new Date(now.getFullYear(), now.getMonth(), 0, 12));
  return monthSpending(logData, lastDayOfPreviousMonth).total;
}

// The weight of the earliest day of the weight log, if it has any day.
export function startingWeight(weightLog: Records["weightLog"]): number | undefined {
  let earliest: string | undefined;
  for (const key of Object.keys(weightLog)) if (earliest === undefined || key < earliest) earliest = key;
  return earliest === undefined ? undefined : weightLog[earliest];
}

// a ≤ b, for weights typed with decimals (70.1 − 5 is not quite 65.1 in binary).
const atMost = (a: number, b: number) => a <= b + FIGURE_TOLERANCE;

function hasReachedWeightGoal(profile: Records["profile"]): boolean {
  const { weight, goalWeight, weightGoal } = profile;
  if (weight === undefined || goalWeight === undefined) return false;
  if (weightGoal === "lose") return atMost(weight, goalWeight);
  if (weightGoal === "gain") return atMost(goalWeight, weight);
  return false;
}

// A fact computed on first use only.
function lazy<T>(compute: () => T): () => T {
  let done = false;
  let value: T;
  return () => {
    if (!done) {
      value = compute();
      done = true;
    }
    return value;
  };
}

type Rules = Record<AchievementId, () => boolean>;

function rulesFor(records: AchievementRecords, now: Date): Rules {
  const { logData, goals, profile, sleepLog, workoutLog, weightLog } = records;
  const today = dayKey(now);
  const todayLog = has(logData, today) ? logData[today] : undefined;

  const logStreak = lazy(() => foodLogStreak(logData, today));
  const workouts = lazy(() => {
    let count = 0;
    const types = new Set<string>();
    for (const entries of Object.values(workoutLog)) {
      count += entries.length;
      for (const entry of entries) if (typeof entry.type === "string") types.add(entry.type);
    }
    return { count, types: types.size };
  });
  const mealSources = lazy(() => {
    const sources = new Set<string>();
    for (const day of Object.values(logData)) for (const meal of day.meals ?? []) if (typeof meal.source === "string") sources.add(meal.source);
    return sources;
  });
  const hasFullPlateDay = () => {
    for (const key in logData) {
      if (!has(logData, key)) continue;
      let breakfast = false;
      let lunch = false;
      let dinner = false;
      for (const meal of logData[key].meals ?? []) {
        if (meal.mealType === "Breakfast") breakfast = true;
        else if (meal.mealType === "Lunch") lunch = true;
        else if (meal.mealType === "Dinner") dinner = true;
      }
      if (breakfast && lunch && dinner) return true;
    }
    return false;
  };
  const isMacroDayKey = (key: string) => has(logData, key) && isMacroDay(logData[key], goals);
  const budget = budgetFigures(records.budgetSettings);
  const start = lazy(() => startingWeight(weightLog));
  const weight = profile.weight;

  return {
    log_1_day: () => hasAnyMember(logData),
    log_7_days: () => logStreak() >= 7,
    log_30_days: () => logStreak() >= 30,
    log_90_days: () => logStreak() >= 90,
    log_365_days: () => logStreak() >= 365,
    log_every_meal_1: hasFullPlateDay,
    log_sleep_1: () => hasAnyMember(sleepLog),
    log_sleep_7: () => sleepStreak(sleepLog, today) >= 7,
    create_recipe: () => records.customMeals.length >= 1,
    create_recipe_10: () => records.customMeals.length >= 10,
    log_workout_1: () => workouts().count >= 1,
    log_workout_10: () => workouts().count >= 10,
    workout_pro_50: () => workouts().count >= 50,
    log_workout_100: () => workouts().count >= 100,
    workout_variety_3: () => workouts().types >= 3,
    plan_workout_1: () => records.customWorkoutPlans.length > 0,
    hit_calorie_goal: () => {
      if (todayLog === undefined || goals.calories === undefined) return false;
      const net = netCalories(todayLog, has(workoutLog, today) ? workoutLog[today] : undefined);
      return net > 0 && Math.abs(net - goals.calories) < CALORIE_GOAL_MARGIN - FIGURE_TOLERANCE;
    },
    hit_water_goal: () => todayLog !== undefined && atMost(goals.water ?? DEFAULT_WATER_GOAL, todayLog.water ?? 0),
    perfect_macros_1: () => {
      for (const key in logData) if (isMacroDayKey(key)) return true;
      return false;
    },
    perfect_week: () => hasPerfectWeek(isMacroDayKey, today),
    use_restaurant_ai: () => mealSources().has("AI Restaurant"),
    global_eater: () => mealSources().has("OpenFoods") || mealSources().has("OpenFoodFacts"),
    ai_workout_plan: () => records.customWorkoutPlans.some((plan) => plan.id.startsWith("custom-ai-")),
    plan_full_week: () => hasPlannedWeek(records.mealPlan),
    shop_list_1: () => records.shoppingList.length >= 1,
    shop_list_10: () => records.shoppingList.length >= 10,
    use_groceries_1: () => records.groceries.some((shop) => shop.products.length > 0),
    budget_master_1_month: () => isWithinBudget(previousMonthCost(logData, now), budget.monthly),
    budget_master_1_week: () => isWithinBudget(previousWeekCost(logData, now), budget.weekly),
    add_photo_1: () => records.progressPhotos.length > 0,
    complete_fast_1: () => (records.fastingData.completedFastsCount ?? 0) > 0,
    reach_weight_goal: () => hasReachedWeightGoal(profile),
    weight_loss_5: () => {
      const from = start();
      return from !== undefined && weight !== undefined && atMost(weight, from - 5);
    },
    weight_gain_2: () => {
      const from = start();
      return from !== undefined && weight !== undefined && atMost(from + 2, weight);
    },
    complete_challenge_1: () => Object.values(records.challenges).some((challenge) => (challenge.completedAt?.length ?? 0) > 0),
  };
}

// The badges whose rule holds now and that are not stored yet, in evaluation order.
// Badges already stored are never taken back, so their rules are not even tried.
export function evaluateAchievements(records: AchievementRecords, stored: readonly Achievement[], now: Date): AchievementId[] {
  const unlocked = new Set(stored.map((achievement) => achievement.id));
  const rules = rulesFor(records, now);
  return evaluationOrder.filter((id) => !unlocked.has(id) && rules[id]());
}
