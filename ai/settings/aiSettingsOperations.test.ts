import { afterEach, describe, expect, it, vi } from "vitest";
import { bindRecordsWith } from "../../core/testing/records";
import { refused, succeeded, type Outcome } from "../../core/notifications/outcome";
import type { AiSettings } from "../../core/records/ai";
import { setPlatformForTests } from "../../core/platform";
import { rootRecord } from "../../core/store/rootRecords";
import type { ProviderKeys } from "../keys/keyProviders";
import type { LegacySettings } from "../keys/legacyKeys";
import { AI_SETTINGS_SAVED, KEYS_NOT_SAVED, saveAiSettings } from "./aiSettingsOperations";

const DRAFT: AiSettings = { provider: "chatgpt", isAiTipsEnabled: true };

interface SaveCase {
  stored: Record<string, unknown>;
  // The credential store answers reads but refuses writes.
  refusesWrites?: boolean;
  keys: Partial<ProviderKeys>;
  draft?: LegacySettings;
  outcome: Outcome;
  record: Record<string, unknown>;
  secrets: Record<string, string>;
}

describe("saveAiSettings", () => {
  afterEach(() => {
    vi.restoreAllMocks();
    setPlatformForTests(null);
  });

  it.each<[string, SaveCase]>([
    [
      "stores the draft and the typed keys",
      { stored: { provider: "gemini" }, keys: { chatgpt: "o-new" }, outcome: succeeded(AI_SETTINGS_SAVED), record: { ...DRAFT }, secrets: { chatgpt: "o-new" } },
    ],
    [
      "saves the rest but says so when the keys are refused",
      { stored: { provider: "gemini" }, refusesWrites: true, keys: { chatgpt: "o-new" }, outcome: refused(KEYS_NOT_SAVED), record: { ...DRAFT }, secrets: {} },
    ],
    [
      "has nothing to refuse when no key was typed",
      { stored: { provider: "gemini" }, refusesWrites: true, keys: {}, outcome: succeeded(AI_SETTINGS_SAVED), record: { ...DRAFT }, secrets: {} },
    ],
    [
      "moves an old record's keys first; the typed key wins and the old fields go",
      {
        stored: { provider: "gemini", apiKeys: { gemini: "old-g", chatgpt: "old-o" } },
        keys: { chatgpt: "o-new" },
        outcome: succeeded(AI_SETTINGS_SAVED),
        record: { ...DRAFT },
        secrets: { gemini: "old-g", chatgpt: "o-new" },
      },
    ],
    [
      "keeps the old fields while the store refuses them, and a draft cannot drop them",
      {
        stored: { provider: "gemini", apiKey: "old-g" },
        refusesWrites: true,
        keys: {},
        outcome: succeeded(AI_SETTINGS_SAVED),
        record: { ...DRAFT, apiKey: "old-g" },
        secrets: {},
      },
    ],
    [
      "never writes back the old fields of a draft taken before they moved",
      {
        stored: { provider: "gemini" },
        draft: { ...DRAFT, apiKey: "stale" },
        keys: {},
        outcome: succeeded(AI_SETTINGS_SAVED),
        record: { ...DRAFT },
        secrets: {},
      },
    ],
  ])("%s", async (_label, { stored, refusesWrites = false, keys, draft = DRAFT, outcome, record, secrets }) => {
    vi.spyOn(console, "error").mockImplementation(() => {});
    const fake = await bindRecordsWith({ aiSettings: stored });
    fake.state.secretWritesFail = refusesWrites;
    await expect(saveAiSettings(draft, keys)).resolves.toEqual(outcome);
    expect(rootRecord("aiSettings").get()).toStrictEqual(record);
    expect(Object.fromEntries(fake.state.secrets)).toEqual(secrets);
  });
});
