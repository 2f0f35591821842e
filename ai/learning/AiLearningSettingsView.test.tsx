// @vitest-environment jsdom
import { act, cleanup, fireEvent, render, screen, within } from "@testing-library/react";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { bindRecordsWith } from "../../core/testing/records";
import { rootRecord } from "../../core/store/rootRecords";
import { watchToasts } from "../../core/testing/toastWatch";
import { AiLearningSettingsView } from "./AiLearningSettingsView";

const keys = vi.hoisted(() => ({ isKeySet: true, isKnown: true }));
vi.mock("../keys/apiKeyStore", () => ({
  useApiKeyStatus: () => ({ isCurrentKeySet: keys.isKeySet, isStoreAvailable: true, isKnown: keys.isKnown }),
  isCurrentKeySet: () => keys.isKeySet,
}));

const ALL_ON = { foodLog: true, workoutLog: true, journal: true, goals: true };

async function renderPage(learning: object, isKeySet = true, isKnown = true) {
  keys.isKeySet = isKeySet;
  keys.isKnown = isKnown;
  await bindRecordsWith({ aiLearningSettings: learning });
  render(<AiLearningSettingsView />);
}

const learningSwitch = () => screen.getByRole("switch", { name: "Enable AI Learning" }) as HTMLButtonElement;
const gated = () => screen.getByLabelText("Data Permissions").parentElement!;
const save = () => fireEvent.click(screen.getByRole("button", { name: "Save AI Learning Settings" }));

let toasts: ReturnType<typeof watchToasts>;
beforeEach(() => {
  toasts = watchToasts();
});
afterEach(() => {
  cleanup();
  toasts.stop();
});

describe("AiLearningSettingsView", () => {
  it("shows the warning with its three labelled paragraphs", async () => {
    await renderPage({ isEnabled: false, dataPermissions: ALL_ON, analysisFrequency: "weekly" });
    const warning = screen.getByRole("heading", { name: "⚠️ Experimental Feature Warning" }).parentElement!;
    expect([...warning.querySelectorAll("strong")].map((label) => label.textContent)).toEqual(["High API Usage:", "Data Privacy:", "Use At Your Own Risk:"]);
    expect(warning.textContent).toContain("Data Privacy: When enabled, your anonymized health and log data will be sent to the AI provider for analysis.");
  });

  it("edits a draft and stores it only on save", async () => {
    await renderPage({ isEnabled: false, dataPermissions: ALL_ON, analysisFrequency: "weekly" });
    expect(screen.getByText("Allow the AI to learn from your data and provide insights.")).toBeTruthy();
    expect(gated().hasAttribute("inert")).toBe(true);
    fireEvent.click(learningSwitch());
    expect(gated().hasAttribute("inert")).toBe(false);
    const permissions = within(screen.getByLabelText("Data Permissions")).getAllByRole("switch");
    expect(permissions.map((item) => item.getAttribute("aria-label"))).toEqual(["Food Log", "Workout Log", "Journal", "Goals"]);
    fireEvent.click(screen.getByRole("switch", { name: "Journal" }));
    fireEvent.change(screen.getByRole("combobox", { name: "Analysis Frequency" }), { target: { value: "daily" } });
    expect(rootRecord("aiLearningSettings").get().isEnabled).toBe(false);

    save();
    expect(rootRecord("aiLearningSettings").get()).toEqual({
      isEnabled: true,
      dataPermissions: { foodLog: true, workoutLog: true, journal: false, goals: true },
      analysisFrequency: "daily",
    });
    expect(toasts.shown).toEqual([["AI Learning settings saved!", "success"]]);
  });

  it("without a key switches the draft off at once and keeps the switch disabled", async () => {
    await renderPage({ isEnabled: true, dataPermissions: ALL_ON, analysisFrequency: "daily" }, false);
    expect(screen.getByText("An AI API Key is required. Please add one in AI Settings.")).toBeTruthy();
    expect(learningSwitch().disabled).toBe(true);
    expect(learningSwitch().getAttribute("aria-checked")).toBe("false");
    expect(gated().hasAttribute("inert")).toBe(true);
    expect(rootRecord("aiLearningSettings").get().isEnabled).toBe(true);
    save();
    expect(rootRecord("aiLearningSettings").get().isEnabled).toBe(false);
  });

  it("keeps an enabled draft while the credential store has not answered yet", async () => {
    await renderPage({ isEnabled: true, dataPermissions: ALL_ON, analysisFrequency: "daily" }, false, false);
    expect(gated().hasAttribute("inert")).toBe(false);
    save();
    expect(rootRecord("aiLearningSettings").get().isEnabled).toBe(true);
  });

  it("takes a fresh draft when the record changes", async () => {
    await renderPage({ isEnabled: true, dataPermissions: ALL_ON, analysisFrequency: "weekly" });
    fireEvent.click(screen.getByRole("switch", { name: "Goals" }));
    act(() => rootRecord("aiLearningSettings").set((settings) => ({ ...settings, analysisFrequency: "daily" })));
    expect((screen.getByRole("combobox", { name: "Analysis Frequency" }) as HTMLSelectElement).value).toBe("daily");
    expect(screen.getByRole("switch", { name: "Goals" }).getAttribute("aria-checked")).toBe("true");
  });
});
