import {
  dayReader,
  isFields,
  objectReader,
  optionalBoolean,
  optionalText,
  textOr,
  textOrNull,
  withFields,
  type Fields,
  type RecordSpec,
} from "./recordSpec";

// The API keys are not part of this record: they live in the credential store. Older
// records still carrying `apiKey` or `apiKeys` keep them until they are moved there.
export interface AiSettings {
  // "gemini" or "chatgpt" (OpenAI).
  provider: string;
  // Kept; no request reads it.
  systemPrompt?: string;
  isAiTipsEnabled?: boolean;
  isHourlyAiTipsEnabled?: boolean;
  // Missing means true.
  isTodaysTipVisible?: boolean;
  // Missing means false.
  isProgressAnalysisEnabled?: boolean;
}

// Which records the analysis may summarise; a missing member reads as allowed. The
// members keep their stored order, which the settings page shows.
export interface AiDataPermissions {
  foodLog?: boolean;
  workoutLog?: boolean;
  journal?: boolean;
  goals?: boolean;
}

export interface AiLearningSettings {
  isEnabled?: boolean;
  dataPermissions: AiDataPermissions;
  // "daily" or "weekly".
  analysisFrequency?: string;
}

export interface AiInsights {
  // Day key of the last successful analysis.
  lastAnalysisDate: string | null;
  // Markdown.
  insights: string | null;
}

// Slot ("morning", "noon", "night", or "h0" to "h23") to the tip text or "FETCH_FAILED".
export type AiTipSlots = Record<string, string>;
// Tips by day key.
export type AiTipData = Record<string, AiTipSlots>;

// Where an AI provider is reached, which model it is asked and the page where the user
// creates a key; settings so a test server can stand in. An empty text is not set, and
// readers use their own default.
export interface AiEndpoint {
  baseUrl: string;
  model: string;
  keyPage: string;
}

export interface AiEndpoints {
  gemini: AiEndpoint;
  chatgpt: AiEndpoint;
}

const defaultAiSettings = (): AiSettings => ({
  provider: "gemini",
  systemPrompt: "You are Fenruda, a world-class fitness and nutrition expert.",
  isAiTipsEnabled: false,
  isHourlyAiTipsEnabled: false,
  isTodaysTipVisible: true,
  isProgressAnalysisEnabled: false,
});

const defaultAiLearningSettings = (): AiLearningSettings => ({
  isEnabled: false,
  dataPermissions: { foodLog: true, workoutLog: true, journal: true, goals: true },
  analysisFrequency: "weekly",
});

const defaultAiInsights = (): AiInsights => ({ lastAnalysisDate: null, insights: null });

const defaultAiEndpoints = (): AiEndpoints => ({
  gemini: {
    baseUrl: "https://generativelanguage.googleapis.com",
    model: "gemini-2.5-flash-preview-05-20",
    keyPage: "https://aistudio.google.com/app/apikey",
  },
  chatgpt: { baseUrl: "https://api.openai.com", model: "gpt-4o", keyPage: "https://platform.openai.com/api-keys" },
});

export const aiSettingsRecord: RecordSpec<AiSettings> = {
  defaultValue: defaultAiSettings,
  read: objectReader(defaultAiSettings, (stored) =>
    withFields(stored, {
      // A record without a provider is asked through the first one offered.
      provider: textOr(stored.provider, "gemini"),
      systemPrompt: optionalText(stored.systemPrompt),
      isAiTipsEnabled: optionalBoolean(stored.isAiTipsEnabled),
      isHourlyAiTipsEnabled: optionalBoolean(stored.isHourlyAiTipsEnabled),
      isTodaysTipVisible: optionalBoolean(stored.isTodaysTipVisible),
      isProgressAnalysisEnabled: optionalBoolean(stored.isProgressAnalysisEnabled),
    }),
  ),
};

const readPermissions = (stored: unknown): AiDataPermissions =>
  isFields(stored)
    ? withFields(stored, {
        foodLog: optionalBoolean(stored.foodLog),
        workoutLog: optionalBoolean(stored.workoutLog),
        journal: optionalBoolean(stored.journal),
        goals: optionalBoolean(stored.goals),
      })
    : {};

export const aiLearningSettingsRecord: RecordSpec<AiLearningSettings> = {
  defaultValue: defaultAiLearningSettings,
  read: objectReader(defaultAiLearningSettings, (stored) =>
    withFields(stored, {
      isEnabled: optionalBoolean(stored.isEnabled),
      dataPermissions: readPermissions(stored.dataPermissions),
      analysisFrequency: optionalText(stored.analysisFrequency),
    }),
  ),
};

export const aiInsightsRecord: RecordSpec<AiInsights> = {
  defaultValue: defaultAiInsights,
  read: objectReader(defaultAiInsights, (stored) =>
    withFields(stored, { lastAnalysisDate: textOrNull(stored.lastAnalysisDate), insights: textOrNull(stored.insights) }),
  ),
};

// A slot that holds no text has no tip.
function readTipSlots(day: unknown): AiTipSlots | undefined {
  if (!isFields(day)) return undefined;
  return Object.fromEntries(Object.entries(day).filter((slot): slot is [string, string] => typeof slot[1] === "string"));
}

export const aiTipDataRecord: RecordSpec<AiTipData> = {
  defaultValue: () => ({}),
  read: dayReader(readTipSlots),
};

const readEndpoint = (stored: unknown): AiEndpoint => {
  const fields: Fields = isFields(stored) ? stored : {};
  return withFields(fields, { baseUrl: textOr(fields.baseUrl, ""), model: textOr(fields.model, ""), keyPage: textOr(fields.keyPage, "") });
};

export const aiEndpointsRecord: RecordSpec<AiEndpoints> = {
  defaultValue: defaultAiEndpoints,
  read: objectReader(defaultAiEndpoints, (stored) =>
    withFields(stored, { gemini: readEndpoint(stored.gemini), chatgpt: readEndpoint(stored.chatgpt) }),
  ),
};
