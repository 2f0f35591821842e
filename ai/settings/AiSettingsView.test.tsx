// @vitest-environment jsdom
import { act, cleanup, fireEvent, render, screen } from "@testing-library/react";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { bindRecordsWith } from "../../core/testing/records";
import { rootRecord } from "../../core/store/rootRecords";
import { isCurrentKeySet, startApiKeyStore } from "../keys/apiKeyStore";
import { watchToasts } from "../../core/testing/toastWatch";
import { AiSettingsView } from "./AiSettingsView";

const SAVED = {
  provider: "gemini",
  systemPrompt: "You are Fenruda, a world-class fitness and nutrition expert.",
  isAiTipsEnabled: true,
  isHourlyAiTipsEnabled: false,
  isTodaysTipVisible: true,
  isProgressAnalysisEnabled: false,
};

async function startStore(secrets: Record<string, string>, settings: Record<string, unknown> = SAVED, unavailable = false) {
  const fake = await bindRecordsWith({ aiSettings: settings });
  for (const [provider, key] of Object.entries(secrets)) fake.state.secrets.set(provider as "gemini", key);
  fake.state.secretsUnavailable = unavailable;
  await startApiKeyStore();
  return fake;
}

let toasts: ReturnType<typeof watchToasts>;

async function renderView(secrets: Record<string, string>, settings: Record<string, unknown> = SAVED, unavailable = false) {
  const fake = await startStore(secrets, settings, unavailable);
  render(<AiSettingsView />);
  // The draft keys arrive from the credential store after the first draw.
  await act(async () => {});
  return { fake };
}

const keyField = () => screen.getByPlaceholderText("API Key") as HTMLInputElement;
const chooseProvider = (value: string) => fireEvent.change(screen.getByRole("combobox", { name: "AI Provider" }), { target: { value } });
const featureSwitch = (name: string) => screen.getByRole("switch", { name }) as HTMLButtonElement;
const save = () => act(async () => fireEvent.click(screen.getByRole("button", { name: "Save AI Settings" })));

describe("AiSettingsView", () => {
  beforeEach(() => {
    toasts = watchToasts();
  });
  afterEach(() => {
    cleanup();
    toasts.stop();
    vi.restoreAllMocks();
  });

  it("shows and edits the key of the chosen provider only, and keeps keys out of the record", async () => {
    const { fake } = await renderView({ gemini: "g-key", chatgpt: "o-key" });
    expect(keyField().type).toBe("password");
    expect(screen.queryByText(/credential store is not available/)).toBeNull();
    expect(keyField().value).toBe("g-key");
    chooseProvider("chatgpt");
    expect(keyField().value).toBe("o-key");
    fireEvent.change(keyField(), { target: { value: "o-new" } });
    chooseProvider("gemini");
    expect(keyField().value).toBe("g-key");
    chooseProvider("chatgpt");
    expect(fake.state.secrets.get("chatgpt")).toBe("o-key");

    await save();
    expect(Object.fromEntries(fake.state.secrets)).toEqual({ gemini: "g-key", chatgpt: "o-new" });
    expect(rootRecord("aiSettings").get()).toEqual({ ...SAVED, provider: "chatgpt" });
    expect(JSON.stringify(rootRecord("aiSettings").get())).not.toMatch(/g-key|o-new/);
    expect(toasts.shown).toEqual([["AI settings saved!", "success"]]);
    expect(isCurrentKeySet()).toBe(true);
    expect(keyField().value).toBe("o-new");
  });

  it("shows Gemini for a record without a provider", async () => {
    const { provider: _provider, ...withoutProvider } = SAVED;
    await renderView({ gemini: "g-key" }, withoutProvider);
    expect((screen.getByRole("combobox", { name: "AI Provider" }) as HTMLSelectElement).value).toBe("gemini");
    expect(keyField().value).toBe("g-key");
  });

  it("hiding the tip card switches the AI tips off and disables their switch", async () => {
    await renderView({ gemini: "g-key" });
    const tips = () => featureSwitch("AI-Powered Daily Tips");
    expect(tips().disabled).toBe(false);
    fireEvent.click(featureSwitch('Show "Today\'s Tip" on Dashboard'));
    expect(tips().getAttribute("aria-checked")).toBe("false");
    expect(tips().disabled).toBe(true);
    expect(rootRecord("aiSettings").get()).toEqual(SAVED);
    await save();
    expect(rootRecord("aiSettings").get()).toMatchObject({ isTodaysTipVisible: false, isAiTipsEnabled: false });
  });

  it("offers the progress photo analysis only while the chosen provider's draft key is set", async () => {
    await renderView({ chatgpt: "o-key" });
    const analysis = () => featureSwitch("Enable Progress Photo AI Analysis");
    expect(analysis().disabled).toBe(true);
    chooseProvider("chatgpt");
    expect(analysis().disabled).toBe(false);
    fireEvent.change(keyField(), { target: { value: "" } });
    expect(analysis().disabled).toBe(true);
  });

  it("takes a fresh draft when the record changes", async () => {
    await renderView({ gemini: "g-key" });
    fireEvent.click(featureSwitch("Hourly AI Today's Tip"));
    expect(featureSwitch("Hourly AI Today's Tip").getAttribute("aria-checked")).toBe("true");
    await act(async () => rootRecord("aiSettings").set((s) => ({ ...s, isProgressAnalysisEnabled: true })));
    expect(featureSwitch("Hourly AI Today's Tip").getAttribute("aria-checked")).toBe("false");
    expect(featureSwitch("Enable Progress Photo AI Analysis").getAttribute("aria-checked")).toBe("true");
  });

  it("while the stored keys are still being read, saving keeps them and typing is not overwritten", async () => {
    const fake = await startStore({ gemini: "g-key", chatgpt: "o-key" });
    let answerReads: () => void = () => {};
    const reads = new Promise<void>((resolve) => (answerReads = resolve));
    const read = fake.platform.secrets.get;
    vi.spyOn(fake.platform.secrets, "get").mockImplementation(async (provider) => {
      await reads;
      return read(provider);
    });
    render(<AiSettingsView />);
    expect(keyField().value).toBe("");
    fireEvent.click(featureSwitch("Hourly AI Today's Tip"));
    await save();
    expect(rootRecord("aiSettings").get()).toEqual({ ...SAVED, isHourlyAiTipsEnabled: true });
    expect(Object.fromEntries(fake.state.secrets)).toEqual({ gemini: "g-key", chatgpt: "o-key" });

    fireEvent.change(keyField(), { target: { value: "typed" } });
    await act(async () => answerReads());
    expect(keyField().value).toBe("typed");
    chooseProvider("chatgpt");
    expect(keyField().value).toBe("o-key");
  });

  it("opens the chosen provider's key page", async () => {
    const { fake } = await renderView({});
    const open = vi.spyOn(fake.platform, "openExternal");
    chooseProvider("chatgpt");
    fireEvent.click(screen.getByRole("button", { name: "Get Key" }));
    expect(open).toHaveBeenCalledWith("https://platform.openai.com/api-keys");
  });

  it("without a credential store says so, saves the rest and does not claim the keys were saved", async () => {
    vi.spyOn(console, "error").mockImplementation(() => {});
    await renderView({}, SAVED, true);
    screen.getByText(/credential store is not available, so API keys cannot be saved/);
    fireEvent.change(keyField(), { target: { value: "typed" } });
    fireEvent.click(featureSwitch("Hourly AI Today's Tip"));
    await save();
    expect(rootRecord("aiSettings").get()).toEqual({ ...SAVED, isHourlyAiTipsEnabled: true });
    expect(toasts.shown).toEqual([["The API keys could not be saved to the system's credential store. Everything else was saved.", "error"]]);
  });

  it("keeps stored keys that could not be read when the page opened", async () => {
    vi.spyOn(console, "error").mockImplementation(() => {});
    const { fake } = await renderView({ gemini: "g-key", chatgpt: "o-key" }, SAVED, true);
    fake.state.secretsUnavailable = false;
    fireEvent.click(featureSwitch("Hourly AI Today's Tip"));
    await save();
    expect(Object.fromEntries(fake.state.secrets)).toEqual({ gemini: "g-key", chatgpt: "o-key" });
    expect(toasts.shown).toEqual([["AI settings saved!", "success"]]);
  });

  it("moves an old record's keys on save, once the store answers, and never writes them back", async () => {
    vi.spyOn(console, "error").mockImplementation(() => {});
    const old = { ...SAVED, apiKeys: { gemini: "old-g", chatgpt: "old-o" } };
    const { fake } = await renderView({}, old, true);
    expect(rootRecord("aiSettings").get()).toMatchObject({ apiKeys: old.apiKeys });
    fake.state.secretsUnavailable = false;
    fireEvent.change(keyField(), { target: { value: "new-g" } });
    await save();
    expect(Object.fromEntries(fake.state.secrets)).toEqual({ gemini: "new-g", chatgpt: "old-o" });
    expect(rootRecord("aiSettings").get()).toEqual(SAVED);
  });
});
