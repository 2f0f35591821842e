import { afterAll, beforeAll, describe, expect, it } from "vitest";
import { shiftDayKey } from "../../core/dayLog/dayKeys";
import { defaultRecord } from "../../core/records/schema";
import { achievementIds, type AchievementId } from "./achievementDefinitions";
import { evaluateAchievements, evaluationOrder, type AchievementRecords } from "./achievementRules";

// Local days matter: Berlin has a 23-hour day on 31 March 2024.
const zone = process.env.TZ;
beforeAll(() => {
  process.env.TZ = "Europe/Berlin";
});
afterAll(() => {
  if (zone === undefined) delete process.env.TZ;
  else process.env.TZ = zone;
});

// Wednesday 3 January 2024, 00:30 local time: just past a year's and a month's end.
const NOW: [number, number, number, number, number] = [2024, 0, 3, 0, 30];
const TODAY = "2024-01-03";

function records(patch: Partial<AchievementRecords> = {}): AchievementRecords {
  const blank: AchievementRecords = {
    logData: {},
    // Goals and budget as a user would have them; the defaults of a fresh store.
    goals: defaultRecord("goals"),
    profile: { ...defaultRecord("profile"), weightGoal: "maintain" },
    customMeals: [],
    sleepLog: {},
    progressPhotos: [],
    weightLog: {},
    workoutLog: {},
    customWorkoutPlans: [],
    mealPlan: {},
    shoppingList: [],
    groceries: [],
    budgetSettings: defaultRecord("budgetSettings"),
    fastingData: defaultRecord("fastingData"),
    challenges: {},
  };
  return { ...blank, ...patch };
}

type MealFigures = { calories?: number; protein?: number; carbs?: number; fat?: number; mealType?: string; cost?: number; source?: string };
const meal = (figures: MealFigures = {}, id = 1) => ({ id, name: "Meal", calories: 0, protein: 0, carbs: 0, fat: 0, mealType: "Lunch", ...figures });
const day = (...meals: MealFigures[]) => ({ meals: meals.map((figures, at) => meal(figures, at + 1)), water: 0, lastWaterLogTime: null });

// `count` days in a row ending `endBack` days before `today`, each holding `value`.
function daysInRow<T>(count: number, value: T, endBack = 0, today = TODAY): Record<string, T> {
  const days: Record<string, T> = {};
  for (let back = endBack; back < endBack + count; back++) days[shiftDayKey(today, -back)] = value;
  return days;
}
const without = <T,>(days: Record<string, T>, ...keys: string[]) => Object.fromEntries(Object.entries(days).filter(([key]) => !keys.includes(key)));

// Meets every macro goal of the default goals (150 g protein, 300 g carbs, 80 g fat).
const MACRO_DAY = day({ protein: 150, carbs: 300, fat: 80 });
const macroDayWith = (figures: MealFigures) => day({ protein: 150, carbs: 300, fat: 80, ...figures });
const workout = (caloriesBurned: number, type = "Cardio") => ({ id: caloriesBurned, name: "Run", duration: 30, caloriesBurned, type });
const workouts = (count: number, types = ["Cardio"]) => Array.from({ length: count }, (_, at) => workout(at + 1, types[at % types.length]));

function isMet(id: AchievementId, patch: Partial<AchievementRecords>, now = new Date(...NOW)): boolean {
  return evaluateAchievements(records(patch), [], now).includes(id);
}

describe("the rules at their thresholds", () => {
  it.each<[string, AchievementId, boolean, Partial<AchievementRecords>]>([
    ["a day holding only water today", "log_1_day", true, { logData: { [TODAY]: { water: 1 } } }],
    ["an empty food log", "log_1_day", false, {}],

    ["seven logged days to today, across the year's end", "log_7_days", true, { logData: daysInRow(7, day()) }],
    ["six logged days to today", "log_7_days", false, { logData: daysInRow(6, day()) }],
    ["eight days with a gap two days back", "log_7_days", false, { logData: without(daysInRow(8, day()), "2024-01-01") }],
    ["thirty days logged up to yesterday but not today", "log_7_days", false, { logData: daysInRow(30, day(), 1) }],
    ["thirty days to today", "log_30_days", true, { logData: daysInRow(30, day()) }],
    ["89 days to today", "log_90_days", false, { logData: daysInRow(89, day()) }],
    ["a full year to today", "log_365_days", true, { logData: daysInRow(365, day()) }],
    ["364 days to today", "log_365_days", false, { logData: daysInRow(364, day()) }],

    ["breakfast, lunch and dinner on one day", "log_every_meal_1", true, { logData: { "2023-06-01": day({ mealType: "Breakfast" }, { mealType: "Lunch" }, { mealType: "Dinner" }) } }],
    ["dinner on another day than breakfast and lunch", "log_every_meal_1", false, { logData: { "2023-06-01": day({ mealType: "Breakfast" }, { mealType: "Lunch" }), "2023-06-02": day({ mealType: "Dinner" }) } }],

    ["a night logged long ago", "log_sleep_1", true, { sleepLog: { "2020-02-02": { duration: 8 } } }],
    ["seven nights up to yesterday, none yet today", "log_sleep_7", true, { sleepLog: daysInRow(7, { duration: 8 }, 1) }],
    ["six nights up to yesterday, none yet today", "log_sleep_7", false, { sleepLog: daysInRow(6, { duration: 8 }, 1) }],
    ["seven nights up to two days ago", "log_sleep_7", false, { sleepLog: daysInRow(7, { duration: 8 }, 2) }],
    ["seven nights with a gap three days back", "log_sleep_7", false, { sleepLog: without(daysInRow(8, { duration: 8 }), "2023-12-31") }],

    ["one recipe", "create_recipe", true, { customMeals: [{ id: "custom-1", name: "Soup" }] }],
    ["nine recipes", "create_recipe_10", false, { customMeals: Array.from({ length: 9 }, (_, at) => ({ id: `custom-${at}`, name: "Soup" })) }],
    ["ten workouts spread over days", "log_workout_10", true, { workoutLog: { "2023-05-01": workouts(4), "2023-05-02": workouts(6) } }],
    ["nine workouts", "log_workout_10", false, { workoutLog: { "2023-05-01": workouts(9) } }],
    ["three types over two days", "workout_variety_3", true, { workoutLog: { "2023-05-01": workouts(2, ["Cardio", "Strength"]), "2023-05-02": workouts(1, ["Yoga"]) } }],
    ["two types over five workouts", "workout_variety_3", false, { workoutLog: { "2023-05-01": workouts(5, ["Cardio", "Strength"]) } }],
    ["a plan written by the AI", "ai_workout_plan", true, { customWorkoutPlans: [{ id: "custom-ai-17", name: "AI", description: "", schedule: [] }] }],
    ["a plan written in the editor", "ai_workout_plan", false, { customWorkoutPlans: [{ id: "custom-17", name: "Mine", description: "", schedule: [] }] }],

    ["2100 kcal eaten, 120 burned, goal 2000 (1980 net)", "hit_calorie_goal", true, { goals: { calories: 2000 }, logData: { [TODAY]: day({ calories: 2100 }) }, workoutLog: { [TODAY]: [workout(120)] } }],
    ["2100 kcal eaten, 150 burned, goal 2000 (1950 net)", "hit_calorie_goal", false, { goals: { calories: 2000 }, logData: { [TODAY]: day({ calories: 2100 }) }, workoutLog: { [TODAY]: [workout(150)] } }],
    ["the goal met yesterday only", "hit_calorie_goal", false, { goals: { calories: 2000 }, logData: { "2024-01-02": day({ calories: 2000 }) } }],
    ["no calorie goal set", "hit_calorie_goal", false, { goals: {}, logData: { [TODAY]: day({ calories: 2000 }) } }],
    ["eight glasses today, goal 8", "hit_water_goal", true, { logData: { [TODAY]: { meals: [], water: 8 } } }],
    ["seven glasses today, goal 8", "hit_water_goal", false, { logData: { [TODAY]: { meals: [], water: 7 } } }],
    ["eight glasses today, goals without a water target", "hit_water_goal", true, { goals: { calories: 2000 }, logData: { [TODAY]: { meals: [], water: 8 } } }],

    ["protein exactly 10 g under the goal", "perfect_macros_1", true, { logData: { "2023-03-03": macroDayWith({ protein: 140 }) } }],
    ["protein 10 g under from five decimal meals", "perfect_macros_1", true, { logData: { "2023-03-03": day({ protein: 0.1, carbs: 300, fat: 80 }, { protein: 139.6 }, { protein: 0.1 }, { protein: 0.1 }, { protein: 0.1 }) } }],
    ["protein 10.1 g over the goal", "perfect_macros_1", false, { logData: { "2023-03-03": macroDayWith({ protein: 160.1 }) } }],
    ["carbs exactly 20 g over the goal", "perfect_macros_1", true, { logData: { "2023-03-03": macroDayWith({ carbs: 320 }) } }],
    ["fat 10.5 g under the goal", "perfect_macros_1", false, { logData: { "2023-03-03": macroDayWith({ fat: 69.5 }) } }],
    ["no macro goals set", "perfect_macros_1", false, { goals: { calories: 2000 }, logData: { "2023-03-03": MACRO_DAY } }],

    ["seven macro days to today", "perfect_week", true, { logData: daysInRow(7, MACRO_DAY) }],
    ["six macro days to today", "perfect_week", false, { logData: daysInRow(6, MACRO_DAY) }],
    ["seven macro days with one missed in the middle", "perfect_week", false, { logData: { ...daysInRow(7, MACRO_DAY), "2023-12-31": day() } }],
    ["seven macro days ending 364 days ago", "perfect_week", true, { logData: daysInRow(7, MACRO_DAY, 364) }],
    ["seven macro days ending 365 days ago", "perfect_week", false, { logData: daysInRow(7, MACRO_DAY, 365) }],

    ["a meal from the restaurant AI", "use_restaurant_ai", true, { logData: { "2023-03-03": day({ source: "AI Restaurant" }) } }],
    ["a meal from the smart-add AI", "use_restaurant_ai", false, { logData: { "2023-03-03": day({ source: "AI Smart Add" }) } }],
    ["a barcode product", "global_eater", true, { logData: { "2023-03-03": day({ source: "OpenFoodFacts" }) } }],

    ["seven plan days across a month's end, stored out of order", "plan_full_week", true, { mealPlan: Object.fromEntries(["2024-02-02", "2024-01-29", "2024-01-27", "2024-01-31", "2024-02-01", "2024-01-30", "2024-01-28"].map((key) => [key, {}])) }],
    ["seven plan days with one day skipped", "plan_full_week", false, { mealPlan: Object.fromEntries(["2024-01-27", "2024-01-28", "2024-01-29", "2024-01-31", "2024-02-01", "2024-02-02", "2024-02-03"].map((key) => [key, {}])) }],

    ["a shop with a product", "use_groceries_1", true, { groceries: [{ id: "shop-1", name: "Shop", products: [{ id: "prod-1", name: "Skyr", calories: 60, protein: 10 }] }] }],
    ["a shop without products", "use_groceries_1", false, { groceries: [{ id: "shop-1", name: "Shop", products: [] }] }],
    ["nine shopping items", "shop_list_10", false, { shoppingList: Array.from({ length: 9 }, (_, id) => ({ id, name: "Milk", checked: false })) }],

    ["December's meals cost exactly the monthly budget", "budget_master_1_month", true, { budgetSettings: { monthly: 0.3 }, logData: { "2023-12-01": day({ cost: 0.1 }), "2023-12-31": day({ cost: 0.2 }) } }],
    ["nothing spent in December", "budget_master_1_month", false, { budgetSettings: { monthly: 0.3 }, logData: { "2023-12-01": day() } }],
    ["December's meals a cent over", "budget_master_1_month", false, { budgetSettings: { monthly: 0.3 }, logData: { "2023-12-31": day({ cost: 0.31 }) } }],
    ["spending this month only", "budget_master_1_month", false, { budgetSettings: { monthly: 100 }, logData: { "2024-01-01": day({ cost: 5 }) } }],
    ["last week's meals (Mon 25 to Sun 31 Dec) at the weekly budget", "budget_master_1_week", true, { budgetSettings: { weekly: 20 }, logData: { "2023-12-25": day({ cost: 12.5 }), "2023-12-31": day({ cost: 7.5 }) } }],
    ["last week under budget but for a meal of this week's Monday", "budget_master_1_week", true, { budgetSettings: { weekly: 20 }, logData: { "2023-12-31": day({ cost: 20 }), "2024-01-01": day({ cost: 5 }) } }],
    ["spending only on the Sunday before last week", "budget_master_1_week", false, { budgetSettings: { weekly: 20 }, logData: { "2023-12-24": day({ cost: 5 }) } }],
    ["last week over the weekly budget", "budget_master_1_week", false, { budgetSettings: { weekly: 20 }, logData: { "2023-12-27": day({ cost: 20.01 }) } }],

    ["a completed fast", "complete_fast_1", true, { fastingData: { ...defaultRecord("fastingData"), completedFastsCount: 1 } }],
    ["a profile at its goal weight when losing", "reach_weight_goal", true, { profile: { name: "A", weight: 70, goalWeight: 70, weightGoal: "lose" } }],
    ["a profile below its goal weight when gaining", "reach_weight_goal", false, { profile: { name: "A", weight: 69.9, goalWeight: 70, weightGoal: "gain" } }],
    ["a profile at its goal weight when maintaining", "reach_weight_goal", false, { profile: { name: "A", weight: 70, goalWeight: 70, weightGoal: "maintain" } }],
    ["a profile without a goal weight", "reach_weight_goal", false, { profile: { name: "A", weight: 60, weightGoal: "lose" } }],
    ["80 kg on the earliest logged day, 75 kg now", "weight_loss_5", true, { weightLog: { "2023-09-01": 78, "2023-01-01": 80 }, profile: { name: "A", weight: 75 } }],
    ["64.1 kg on the earliest logged day, 59.1 kg now", "weight_loss_5", true, { weightLog: { "2023-01-01": 64.1 }, profile: { name: "A", weight: 59.1 } }],
    ["75 kg now, nothing in the weight log", "weight_loss_5", false, { profile: { name: "A", weight: 75 } }],
    ["80 kg on the earliest day, 75.1 kg now", "weight_loss_5", false, { weightLog: { "2023-01-01": 80 }, profile: { name: "A", weight: 75.1 } }],
    ["80 kg on the earliest day, 82 kg now", "weight_gain_2", true, { weightLog: { "2023-01-01": 80, "2023-06-01": 76 }, profile: { name: "A", weight: 82 } }],
    ["80 kg on the earliest day, 81.9 kg now", "weight_gain_2", false, { weightLog: { "2023-01-01": 80 }, profile: { name: "A", weight: 81.9 } }],

    ["a challenge completed once, since cancelled", "complete_challenge_1", true, { challenges: { no_sugar_7: { startDate: "2023-01-01", progress: 7, isActive: false, completedAt: ["2023-01-08T10:00:00.000Z"] } } }],
    ["a challenge started but never completed", "complete_challenge_1", false, { challenges: { no_sugar_7: { startDate: "2023-12-30", progress: 0, isActive: true, completedAt: [] } } }],
  ])("%s: %s met %s", (_case, id, expected, patch) => {
    expect(isMet(id, patch)).toBe(expected);
  });

  it.each<[string, Date]>([
    // Berlin skips 02:00 to 03:00 on 31 March; today is 2 April.
    ["across the short day of spring", new Date(2024, 3, 2, 0, 15)],
    // Autumn's long day, 27 October; today is 29 October, late in the evening.
    ["across the long day of autumn", new Date(2024, 9, 29, 23, 45)],
  ])("counts seven logged days %s", (_case, now) => {
    const today = `${now.getFullYear()}-${String(now.getMonth() + 1).padStart(2, "0")}-${String(now.getDate()).padStart(2, "0")}`;
    expect(isMet("log_7_days", { logData: daysInRow(7, day(), 0, today) }, now)).toBe(true);
    expect(isMet("log_7_days", { logData: daysInRow(6, day(), 0, today) }, now)).toBe(false);
    expect(isMet("perfect_week", { logData: daysInRow(7, MACRO_DAY, 0, today) }, now)).toBe(true);
  });

  it("takes the month before January from the year before, and the week before a Monday from the week ending the day before", () => {
    // Monday 1 January 2024: the previous week is 25 to 31 December, the previous month December.
    const newYear = new Date(2024, 0, 1, 9, 0);
    const spentOnNewYearsEve = { budgetSettings: { weekly: 10, monthly: 10 }, logData: { "2023-12-31": day({ cost: 10 }) } };
    expect(isMet("budget_master_1_week", spentOnNewYearsEve, newYear)).toBe(true);
    expect(isMet("budget_master_1_month", spentOnNewYearsEve, newYear)).toBe(true);
  });
});

describe("evaluateAchievements", () => {
  // Meets, in grid order: log_1_day, global_eater, use_restaurant_ai, complete_fast_1,
  // budget_master_1_week, budget_master_1_month, add_photo_1, complete_challenge_1.
  const many = records({
    logData: { "2023-12-27": day({ source: "OpenFoods", cost: 5 }, { source: "AI Restaurant", cost: 5 }) },
    fastingData: { ...defaultRecord("fastingData"), completedFastsCount: 2 },
    progressPhotos: [{ id: 1, date: "2023-12-27", url: "picture:abc" }],
    challenges: { no_sugar_7: { startDate: "2023-12-01", progress: 7, completedAt: ["2023-12-08T10:00:00.000Z"] } },
  });

  it("lists every newly met badge in evaluation order, which is not the grid's", () => {
    expect(evaluateAchievements(many, [], new Date(...NOW))).toEqual([
      "log_1_day",
      "use_restaurant_ai",
      "global_eater",
      "budget_master_1_month",
      "budget_master_1_week",
      "add_photo_1",
      "complete_fast_1",
      "complete_challenge_1",
    ]);
  });

  it("leaves out badges already stored, and never takes one back when its rule stops holding", () => {
    const stored = [
      { id: "global_eater", date: "2023-12-27T10:00:00.000Z" },
      { id: "log_30_days", date: "2023-11-01T10:00:00.000Z" },
    ];
    const met = evaluateAchievements(many, stored, new Date(...NOW));
    expect(met).not.toContain("global_eater");
    expect(met).not.toContain("log_30_days");
    expect(met).toContain("use_restaurant_ai");
  });

  it("tries every badge of the table, each once", () => {
    expect([...evaluationOrder].sort()).toEqual([...achievementIds].sort());
  });
});
