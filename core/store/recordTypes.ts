// The records kept by the shell. Numbers typed into forms are often stored as the
// typed text, so such fields accept both; readers convert and supply fallbacks.
export type NumberOrText = number | string;

export interface PasswordLock {
  enabled: boolean;
  hash: string | null;
}

export interface PasswordLockout {
  attempts: number;
  lockoutUntil: number | null;
  level: number;
}

export interface ParentalControls {
  enabled: boolean;
  passwordHash: string | null;
  restrictedApps: string[];
}

export interface AppPreferences {
  unitSystem: string;
  startPage: string;
  isClockVisible?: boolean;
  isLocationEnabled?: boolean;
  isGradientEnabled?: boolean;
  isAnimationEnabled?: boolean;
  bubbleBrightness?: number;
  bubbleSpeed?: number;
  bubbleCount?: number;
  isTaskbarEnabled?: boolean;
  taskbarActions?: string[];
  quickAccessApps?: string[];
  contextMenuActions?: string[];
}

export type NotificationType = "success" | "error" | "info" | "reminder";

export interface NotificationEntry {
  id: number;
  message: string;
  type: NotificationType | string;
  date: string;
  isRead: boolean;
}

export interface Reminder {
  enabled: boolean;
  time?: string;
  interval?: number;
}

export interface CustomReminder {
  id: number;
  text: string;
  time: string;
  enabled: boolean;
}

export interface AppSettings {
  reminders: Record<string, Reminder | CustomReminder[] | undefined> & { custom?: CustomReminder[] };
}

export interface Profile {
  name: string;
  age?: NumberOrText;
  weight?: NumberOrText;
  height?: NumberOrText;
  gender?: string;
  activityLevel?: NumberOrText;
  weightGoal?: string;
  goalWeight?: NumberOrText;
  bodyFat?: NumberOrText;
  profilePicture?: string | null;
  hasCompletedOnboarding?: boolean;
  [field: string]: unknown;
}

export interface Goals {
  calories: NumberOrText;
  protein: NumberOrText;
  carbs: NumberOrText;
  fat: NumberOrText;
  sugar: NumberOrText;
  fiber: NumberOrText;
  sodium: NumberOrText;
  water: NumberOrText;
}

export interface FastingData {
  active: boolean;
  plan: unknown;
  startTime: number | string | null;
  endTime: number | string | null;
}

export interface AiSettings {
  provider: string;
  systemPrompt: string;
  isAiTipsEnabled: boolean;
  isHourlyAiTipsEnabled: boolean;
  isTodaysTipVisible: boolean;
  isProgressAnalysisEnabled: boolean;
}

export interface BudgetSettings {
  weekly: NumberOrText;
  monthly: NumberOrText;
}

export interface AiLearningSettings {
  isEnabled: boolean;
  dataPermissions: { foodLog: boolean; workoutLog: boolean; journal: boolean; goals: boolean };
  analysisFrequency: string;
}

export interface AiInsights {
  lastAnalysisDate: string | null;
  insights: unknown;
}

// Base addresses of the outside services, kept as settings so a test (or a mirror)
// can stand in for them.
export interface ServiceEndpoints {
  openFoodFacts: string;
  openMeteo: string;
  bigDataCloud: string;
}

// Where each AI provider is reached, which model it is asked, and the page where
// the user creates a key; settings so a test server can stand in.
export interface AiEndpoint {
  baseUrl: string;
  model: string;
  keyPage: string;
}

export interface AiEndpoints {
  gemini: AiEndpoint;
  chatgpt: AiEndpoint;
}

export interface WeeklyReport {
  lastShown: string | null;
}

// Records whose fields belong to subsystems not built yet stay loosely typed.
export type DayRecord = Record<string, unknown>;
