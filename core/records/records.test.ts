import { describe, expect, it } from "vitest";
import { dayRecordKeys, recordKeys, recordSchema, recordSpec, type RecordKey } from "./schema";

// Readers must not change what was stored: a frozen input makes any write throw.
function frozen<T>(value: T): T {
  if (typeof value === "object" && value !== null) {
    Object.values(value).forEach(frozen);
    Object.freeze(value);
  }
  return value;
}

// Changes every list and object of a value, however deep.
function scribble(value: unknown): void {
  if (typeof value !== "object" || value === null) return;
  Object.values(value).forEach(scribble);
  if (Array.isArray(value)) value.push("scribbled");
  else Object.assign(value, { scribbled: true });
}

const read = (key: RecordKey, stored: unknown) => recordSpec(key).read(frozen(structuredClone(stored)));

const MAY_1 = "2024-05-01T00:00:00.000Z";
const MAY_1_MS = Date.parse(MAY_1);

type Case = [label: string, key: RecordKey, stored: unknown, expected: unknown];

// stored → read. Each family: text figures become numbers, unreadable ones are left
// out, unknown fields stay, entries that are not objects and unreadable days go.
const cases: Case[] = [
  ["a lock with wrongly typed fields", "passwordLock", { enabled: "yes", hash: 5, note: "x" }, { enabled: false, hash: null, note: "x" }],
  ["a set lock", "passwordLock", { enabled: true, hash: "LTEyMw==" }, { enabled: true, hash: "LTEyMw==" }],
  [
    "a lock-out with text counters",
    "passwordLockout",
    { attempts: "3", lockoutUntil: String(MAY_1_MS), level: "x" },
    { attempts: 3, lockoutUntil: MAY_1_MS, level: 0 },
  ],
  ["a lock-out with an unreadable end", "passwordLockout", { attempts: 1, lockoutUntil: "soon", level: 2 }, { attempts: 1, lockoutUntil: null, level: 2 }],
  [
    "parental controls with non-key apps",
    "parentalControls",
    { enabled: true, passwordHash: "abc", restrictedApps: ["log", 3, null, "ai_chat"], since: 1 },
    { enabled: true, passwordHash: "abc", restrictedApps: ["log", "ai_chat"], since: 1 },
  ],
  ["parental controls without a list", "parentalControls", { enabled: false }, { enabled: false, passwordHash: null, restrictedApps: [] }],
  [
    "preferences with text figures and odd fields",
    "appPreferences",
    { unitSystem: "imperial", bubbleSpeed: "60", bubbleBrightness: "0,3", bubbleCount: "many", isClockVisible: "no", taskbarActions: "log", theme: "x" },
    { unitSystem: "imperial", bubbleSpeed: 60, bubbleBrightness: 0.3, theme: "x" },
  ],
  [
    "notifications with junk entries",
    "notifications",
    [{ id: "5", message: "Hi", type: "success", date: MAY_1, isRead: true, extra: 1 }, "junk", null, { message: "No id" }],
    [
      { id: 5, message: "Hi", type: "success", date: MAY_1, isRead: true, extra: 1 },
      { id: 1, message: "No id", type: "info", date: "", isRead: false },
    ],
  ],
  [
    "a profile typed into forms",
    "profile",
    { name: "Ann", weight: "72,5", height: "abc", age: "", goalWeight: " 70 ", activityLevel: 1.375, workoutTypes: ["cardio", 1], profilePicture: null, colour: "teal" },
    { name: "Ann", weight: 72.5, goalWeight: 70, activityLevel: "1.375", workoutTypes: ["cardio"], profilePicture: null, colour: "teal" },
  ],
  [
    "a profile from the setup",
    "profile",
    { name: "Bo", hasCompletedOnboarding: true, workoutDays: "4", sleepHours: "7.5", allergies: "Soy", profilePicture: 3 },
    { name: "Bo", hasCompletedOnboarding: true, workoutDays: 4, sleepHours: 7.5 },
  ],
  ["a profile without a name", "profile", { weight: 80 }, { name: "", weight: 80 }],
  [
    "goals typed into forms",
    "goals",
    { calories: "2000", protein: "1e3", carbs: "0x10", fat: "", water: "8", note: "x" },
    { calories: 2000, water: 8, note: "x" },
  ],
  [
    "a food log with damaged days",
    "logData",
    {
      "2024-05-01": {
        meals: [
          { id: MAY_1_MS + 0.5, name: "Apple", calories: "95", protein: 0.5, carbs: "25", fat: "x", mealType: "Breakfast", cost: "0,5", sugar: "lots", brand: "Farm" },
          7,
          { name: "Bare" },
        ],
        water: "3",
        lastWaterLogTime: MAY_1_MS,
      },
      "2024-05-02": "junk",
      "2024-05-03": { water: "x", lastWaterLogTime: null },
      "2024-05-04": null,
      "2024-05-05": { meals: "none", note: "rest day" },
    },
    {
      "2024-05-01": {
        meals: [
          { id: MAY_1_MS + 0.5, name: "Apple", calories: 95, protein: 0.5, carbs: 25, fat: 0, mealType: "Breakfast", cost: 0.5, brand: "Farm" },
          { id: 1, name: "Bare", calories: 0, protein: 0, carbs: 0, fat: 0, mealType: "Snacks" },
        ],
        water: 3,
        lastWaterLogTime: MAY_1,
      },
      "2024-05-03": { lastWaterLogTime: null },
      "2024-05-05": { note: "rest day" },
    },
  ],
  [
    "a meal plan with damaged lists",
    "mealPlan",
    {
      "2024-05-01": { breakfast: [{ id: "7", name: "Oats", calories: "300" }, "x", { id: "custom-1", name: "Pie", tags: ["vegan"] }], lunch: "none", brunch: [] },
      "2024-05-02": 5,
    },
    {
      "2024-05-01": { breakfast: [{ id: 7, name: "Oats", calories: 300 }, { id: "custom-1", name: "Pie", calories: 0, tags: ["vegan"] }], brunch: [] },
    },
  ],
  [
    "recipes with text figures",
    "customMeals",
    [
      { id: "custom-1714521600000", name: "Pie", calories: "300", protein: "x", carbs: 40, fat: 10, cost: "", tags: ["vegan", 2], rating: "4", ingredients: ["a"] },
      3,
      { name: "Bare", id: 1714521600001 },
      { name: "No id" },
    ],
    [
      { id: "custom-1714521600000", name: "Pie", calories: 300, carbs: 40, fat: 10, tags: ["vegan"], rating: 4, ingredients: ["a"] },
      { id: "1714521600001", name: "Bare" },
      { id: "custom-2", name: "No id" },
    ],
  ],
  [
    "a shopping list with junk",
    "shoppingList",
    [{ id: "3.5", name: "Milk", checked: "yes", aisle: 4 }, [], { name: "Eggs", checked: true }],
    [
      { id: 3.5, name: "Milk", checked: false, aisle: 4 },
      { id: 1, name: "Eggs", checked: true },
    ],
  ],
  [
    "a running fast with a start in ms",
    "fastingData",
    { active: true, plan: "16:8", startTime: MAY_1_MS, endTime: "2024-05-01T16:00:00.000Z", completedFastsCount: "2" },
    { active: true, plan: "16:8", startTime: MAY_1, endTime: "2024-05-01T16:00:00.000Z", completedFastsCount: 2 },
  ],
  [
    "a fast with unreadable fields",
    "fastingData",
    { active: "true", plan: 16, startTime: 1e20, completedFastsCount: "x", streak: 3 },
    { active: false, plan: null, startTime: null, endTime: null, streak: 3 },
  ],
  [
    "measurements as typed",
    "bodyMeasurements",
    { waist: "80", hips: "", chest: "big", arm: 30, neck: "35" },
    { waist: 80, arm: 30, neck: "35" },
  ],
  [
    "a weight log with damaged days",
    "weightLog",
    { "2024-05-01": "74,8", "2024-05-02": "heavy", "2024-05-03": 75, "2024-05-04": {}, "2024-05-05": null },
    { "2024-05-01": 74.8, "2024-05-03": 75 },
  ],
  [
    "a sleep log with damaged days",
    "sleepLog",
    { "2024-05-01": { bedtime: "23:00", wakeup: "07:00", duration: "8", quality: "good" }, "2024-05-02": 8, "2024-05-03": { duration: "long", bedtime: 2300 } },
    { "2024-05-01": { bedtime: "23:00", wakeup: "07:00", duration: 8, quality: "good" }, "2024-05-03": {} },
  ],
  [
    "photos with junk",
    "progressPhotos",
    [{ id: MAY_1_MS, date: "2024-05-01", url: "data:image/png;base64,AA==", note: "x" }, "photo", { id: "x", url: 5 }],
    [
      { id: MAY_1_MS, date: "2024-05-01", url: "data:image/png;base64,AA==", note: "x" },
      { id: 1, date: "", url: "" },
    ],
  ],
  [
    "reminders with damaged members",
    "appSettings",
    {
      reminders: {
        breakfast: { enabled: true, time: "08:00" },
        water: { enabled: "yes", interval: "2" },
        snack: { enabled: true, time: "16:00" },
        lunch: "on",
        custom: [{ id: "5", text: "Stretch", time: "10:00", enabled: true, repeat: "daily" }, 1, { text: "Walk" }],
      },
      theme: "dark",
    },
    {
      reminders: {
        breakfast: { enabled: true, time: "08:00" },
        water: { enabled: false, interval: 2 },
        snack: { enabled: true, time: "16:00" },
        custom: [
          { id: 5, text: "Stretch", time: "10:00", enabled: true, repeat: "daily" },
          { id: 1, text: "Walk", time: "", enabled: false },
        ],
      },
      theme: "dark",
    },
  ],
  ["settings without reminders", "appSettings", { reminders: "none" }, { reminders: {} }],
  ["reminders whose custom list is not a list", "appSettings", { reminders: { custom: { id: 1 } } }, { reminders: {} }],
  [
    "a workout log with damaged days",
    "workoutLog",
    {
      "2024-05-01": [
        { id: "9", name: "Run", duration: "30", caloriesBurned: "280", type: "Cardio", primaryMuscles: ["Legs", 0], caloriesPerKgPerHour: "8", source: "x" },
        null,
        { caloriesBurned: 120.4 },
      ],
      "2024-05-02": { name: "Run" },
      "2024-05-03": [],
    },
    {
      "2024-05-01": [
        { id: 9, name: "Run", duration: 30, caloriesBurned: 280, type: "Cardio", primaryMuscles: ["Legs"], caloriesPerKgPerHour: 8, source: "x" },
        { id: 1, name: "", duration: 0, caloriesBurned: 120.4 },
      ],
      "2024-05-03": [],
    },
  ],
  ["an active plan", "activeWorkoutPlan", { planId: "wp_1", startDate: "2024-05-01", note: 1 }, { planId: "wp_1", startDate: "2024-05-01", note: 1 }],
  ["an active plan with a numeric id", "activeWorkoutPlan", { planId: 5 }, {}],
  [
    "plans with damaged days",
    "customWorkoutPlans",
    [
      {
        id: "custom-ai-1714521600000",
        name: "Mine",
        description: "d",
        duration: "45",
        schedule: [{ focus: "Legs", exercises: ["Squats", 3] }, "rest", { day: "3", focus: "Arms", exercises: "curls", id: "12.5" }],
      },
      4,
      { name: "Loose" },
    ],
    [
      {
        id: "custom-ai-1714521600000",
        name: "Mine",
        description: "d",
        duration: 45,
        schedule: [
          { day: 1, focus: "Legs", exercises: ["Squats"] },
          { day: 3, focus: "Arms", exercises: [], id: 12.5 },
        ],
      },
      { id: "custom-1", name: "Loose", description: "", schedule: [] },
    ],
  ],
  [
    "achievements with junk",
    "achievements",
    [{ id: "log_1_day", date: MAY_1 }, "log_7_days", { id: 3 }],
    [
      { id: "log_1_day", date: MAY_1 },
      { id: "", date: "" },
    ],
  ],
  [
    "challenges with a damaged entry",
    "challenges",
    { no_sugar_7: { startDate: "2024-05-01", progress: "0", isActive: true, notes: "" }, workout_5_days: "active", hydration_7_days: {} },
    { no_sugar_7: { startDate: "2024-05-01", progress: 0, isActive: true, notes: "" }, hydration_7_days: { startDate: "", progress: 0 } },
  ],
  [
    "a journal with damaged days",
    "journal",
    { "2024-05-01": { note: "Good", mood: "happy", tags: ["x"] }, "2024-05-02": { note: 5, mood: 3 }, "2024-05-03": "x" },
    { "2024-05-01": { note: "Good", mood: "happy", tags: ["x"] }, "2024-05-02": { note: "", mood: null } },
  ],
  ["a weekly report", "weeklyReport", { lastShown: "2024-04-29", seen: 2 }, { lastShown: "2024-04-29", seen: 2 }],
  ["a weekly report with a number", "weeklyReport", { lastShown: 5 }, { lastShown: null }],
  [
    "shops with damaged products",
    "groceries",
    [
      { id: "shop-1-0.5", name: "Market", products: [{ id: "prod-1-0.2", name: "Eggs", calories: "78", protein: "6,3", unit: "pc" }, "x", { name: "Tea" }] },
      { name: "Corner", products: "none" },
      "shop",
    ],
    [
      {
        id: "shop-1-0.5",
        name: "Market",
        products: [
          { id: "prod-1-0.2", name: "Eggs", calories: 78, protein: 6.3, unit: "pc" },
          { id: "prod-1", name: "Tea", calories: 0, protein: 0 },
        ],
      },
      { id: "shop-1", name: "Corner", products: [] },
    ],
  ],
  [
    "calendar days with damaged events",
    "calendarEvents",
    {
      "2024-05-01": [{ id: "1.5", title: "Gym", startTime: "07:00", endTime: "08:00", category: "fitness", location: 3, reminder: true }, "x", { title: "Call" }],
      "2024-05-02": { title: "Lunch" },
    },
    {
      "2024-05-01": [
        { id: 1.5, title: "Gym", startTime: "07:00", endTime: "08:00", category: "fitness", reminder: true },
        { id: 1, title: "Call", startTime: "", endTime: "", category: "personal" },
      ],
    },
  ],
  [
    "AI settings with old key fields",
    "aiSettings",
    { provider: "chatgpt", isAiTipsEnabled: "yes", isTodaysTipVisible: false, apiKey: "k", apiKeys: { gemini: "g" } },
    { provider: "chatgpt", isTodaysTipVisible: false, apiKey: "k", apiKeys: { gemini: "g" } },
  ],
  ["AI settings without a provider", "aiSettings", { provider: 2 }, { provider: "gemini" }],
  [
    "learning settings with damaged permissions",
    "aiLearningSettings",
    { isEnabled: "on", dataPermissions: { goals: false, journal: "no", foodLog: true, photos: true }, analysisFrequency: "daily" },
    { dataPermissions: { goals: false, foodLog: true, photos: true }, analysisFrequency: "daily" },
  ],
  ["learning settings without permissions", "aiLearningSettings", { isEnabled: true, dataPermissions: [true] }, { isEnabled: true, dataPermissions: {} }],
  ["insights that are not text", "aiInsights", { lastAnalysisDate: "2024-05-01", insights: 42 }, { lastAnalysisDate: "2024-05-01", insights: null }],
  [
    "tips with damaged slots",
    "aiTipData",
    { "2024-05-01": { morning: "Drink water", noon: 3, h7: "FETCH_FAILED" }, "2024-05-02": "FETCH_FAILED" },
    { "2024-05-01": { morning: "Drink water", h7: "FETCH_FAILED" } },
  ],
  [
    "AI endpoints with a missing provider",
    "aiEndpoints",
    { gemini: { baseUrl: "http://127.0.0.1:9", model: 5 }, mistral: { baseUrl: "x" } },
    {
      gemini: { baseUrl: "http://127.0.0.1:9", model: "", keyPage: "" },
      chatgpt: { baseUrl: "", model: "", keyPage: "" },
      mistral: { baseUrl: "x" },
    },
  ],
  [
    "service endpoints with a number",
    "serviceEndpoints",
    { openMeteo: "http://127.0.0.1:1", openFoodFacts: 3 },
    { openFoodFacts: "", openMeteo: "http://127.0.0.1:1", bigDataCloud: "" },
  ],
  ["a budget typed into forms", "budgetSettings", { weekly: "150", monthly: "7,5", currency: "EUR" }, { weekly: 150, monthly: 7.5, currency: "EUR" }],
];

describe("reading a stored record", () => {
  it.each(cases)("%s (%s)", (_label, key, stored, expected) => {
    expect(read(key, stored)).toStrictEqual(expected);
  });

  // Views list these members in their stored order.
  it.each<[RecordKey, unknown, string, string[]]>([
    ["aiLearningSettings", { dataPermissions: { goals: false, journal: true, foodLog: true } }, "dataPermissions", ["goals", "journal", "foodLog"]],
    ["appSettings", { reminders: { dinner: { enabled: true }, breakfast: { enabled: false } } }, "reminders", ["dinner", "breakfast"]],
  ])("keeps the stored order of %s members", (key, stored, field, order) => {
    const value = read(key, stored) as Record<string, object>;
    expect(Object.keys(value[field])).toEqual(order);
  });
});

describe.each(recordKeys)("the %s record", (key) => {
  const spec = recordSchema[key];
  const isList = Array.isArray(spec.defaultValue());

  it("reads its own default unchanged", () => {
    const value = spec.defaultValue();
    // A null default stands for "absent" and is never handed to the reader.
    if (value !== null) expect(read(key, value)).toStrictEqual(value);
  });

  it("gives a fresh default each time", () => {
    const first = spec.defaultValue();
    if (first === null) return expect(spec.defaultValue()).toBeNull();
    const pristine = structuredClone(first);
    scribble(first);
    expect(spec.defaultValue()).toStrictEqual(pristine);
  });

  const wrongShapes: unknown[] = isList ? [{ entries: [] }, "text", 7, true] : [[], [{}], "text", 7, false];
  it.each(wrongShapes.map((stored): [unknown] => [stored]))("reads %j, a value of the wrong shape, as its default", (stored) => {
    expect(read(key, stored)).toStrictEqual(spec.defaultValue());
  });
});

describe("records kept by day", () => {
  it("are the day-keyed ones and no others", () => {
    expect([...dayRecordKeys].sort()).toEqual(["calendarEvents", "journal", "logData", "mealPlan", "sleepLog", "weightLog", "workoutLog"]);
  });
});
