import type { LogData, MealPlan } from "../dayLog/logData";
import { navigationKeys } from "../navigation/navigationItems";
import type * as R from "./recordTypes";

// Every record the shell binds for the whole run, with its default.
// Order matters only for the first start, when all of them are written.
export const rootRecordDefaults = {
  passwordLock: { enabled: false, hash: null } as R.PasswordLock,
  passwordLockout: { attempts: 0, lockoutUntil: null, level: 0 } as R.PasswordLockout,
  parentalControls: { enabled: false, passwordHash: null, restrictedApps: [] } as R.ParentalControls,
  appPreferences: {
    unitSystem: "metric",
    startPage: "dashboard",
    isClockVisible: true,
    isLocationEnabled: true,
    isGradientEnabled: true,
    isAnimationEnabled: true,
    bubbleBrightness: 0.25,
    bubbleSpeed: 45,
    bubbleCount: 4,
    isTaskbarEnabled: false,
    taskbarActions: ["log", "workout", "timer"],
    quickAccessApps: [...navigationKeys],
    contextMenuActions: ["log", "workout", "planner", "recipes"],
  } as R.AppPreferences,
  notifications: [] as R.NotificationEntry[],
  profile: {
    name: "User",
    age: 30,
    weight: 75,
    height: 180,
    gender: "male",
    activityLevel: "1.55",
    weightGoal: "maintain",
    goalWeight: 70,
    bodyFat: 15,
    profilePicture: null,
  } as R.Profile,
  goals: { calories: 2500, protein: 150, carbs: 300, fat: 80, sugar: 30, fiber: 25, sodium: 2300, water: 8 } as R.Goals,
  logData: {} as LogData,
  customMeals: [] as unknown[],
  mealPlan: {} as MealPlan,
  fastingData: { active: false, plan: null, startTime: null, endTime: null } as R.FastingData,
  bodyMeasurements: {} as R.DayRecord,
  appSettings: {
    reminders: {
      breakfast: { enabled: false, time: "08:00" },
      lunch: { enabled: false, time: "13:00" },
      dinner: { enabled: false, time: "19:00" },
      water: { enabled: true, time: "10:00", interval: 3 },
      weighIn: { enabled: false, time: "07:30" },
      custom: [],
    },
  } as R.AppSettings,
  weightLog: {} as R.DayRecord,
  workoutLog: {} as R.DayRecord,
  achievements: [] as unknown[],
  challenges: {} as Record<string, unknown>,
  journal: {} as R.DayRecord,
  progressPhotos: [] as unknown[],
  activeWorkoutPlan: null as unknown,
  weeklyReport: { lastShown: null } as R.WeeklyReport,
  shoppingList: [] as unknown[],
  groceries: [] as unknown[],
  customWorkoutPlans: [] as unknown[],
  calendarEvents: {} as R.DayRecord,
  aiSettings: {
    provider: "gemini",
    systemPrompt: "You are Fenruda, a world-class fitness and nutrition expert.",
    isAiTipsEnabled: false,
    isHourlyAiTipsEnabled: false,
    isTodaysTipVisible: true,
    isProgressAnalysisEnabled: false,
  } as R.AiSettings,
  budgetSettings: { weekly: 200, monthly: 800 } as R.BudgetSettings,
  aiTipData: {} as Record<string, unknown>,
  aiLearningSettings: {
    isEnabled: false,
    dataPermissions: { foodLog: true, workoutLog: true, journal: true, goals: true },
    analysisFrequency: "weekly",
  } as R.AiLearningSettings,
  aiInsights: { lastAnalysisDate: null, insights: null } as R.AiInsights,
  sleepLog: {} as R.DayRecord,
  serviceEndpoints: {
    openFoodFacts: "https://world.openfoodfacts.org",
    openMeteo: "https://api.open-meteo.com",
    bigDataCloud: "https://api.bigdatacloud.net",
  } as R.ServiceEndpoints,
  // The host reads baseUrl here to decide where a provider's key may go.
  aiEndpoints: {
    gemini: {
      baseUrl: "https://generativelanguage.googleapis.com",
      model: "gemini-2.5-flash-preview-05-20",
      keyPage: "https://aistudio.google.com/app/apikey",
    },
    chatgpt: { baseUrl: "https://api.openai.com", model: "gpt-4o", keyPage: "https://platform.openai.com/api-keys" },
  } as R.AiEndpoints,
};

export type RootRecords = typeof rootRecordDefaults;
export type RootRecordKey = keyof RootRecords;
export const rootRecordKeys = Object.keys(rootRecordDefaults) as RootRecordKey[];

// Defaults are handed out as fresh copies so no binding can alter the table.
export function defaultRecord<K extends RootRecordKey>(key: K): RootRecords[K] {
  return structuredClone(rootRecordDefaults[key]);
}
