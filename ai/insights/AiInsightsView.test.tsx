// @vitest-environment jsdom
import { act, cleanup, fireEvent, render, screen } from "@testing-library/react";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { bindRecordsWith } from "../../core/testing/records";
import { rootRecord } from "../../core/store/rootRecords";
import { watchToasts } from "../../core/testing/toastWatch";
import { AiInsightsView } from "./AiInsightsView";
import { INSIGHTS_INSTRUCTION } from "./insightsInstruction";

// The provider and the credential store stand in at their module edges.
const ai = vi.hoisted(() => ({ isKeySet: true, requestOneShot: vi.fn() }));
vi.mock("../client/aiRequests", async (importOriginal) => ({ ...(await importOriginal<object>()), requestOneShot: ai.requestOneShot }));
vi.mock("../keys/apiKeyStore", () => ({
  useApiKeyStatus: () => ({ isCurrentKeySet: ai.isKeySet, isStoreAvailable: true }),
  isCurrentKeySet: () => ai.isKeySet,
}));

type Outcome = { kind: "text"; text: string } | { kind: "empty" } | { kind: "refused"; message: string | null };
let replies: Array<(outcome: Outcome) => void>;
let toasts: ReturnType<typeof watchToasts>;

const TODAY = "2024-05-10";
const noop = () => {};
const GOALS_ONLY = { foodLog: false, workoutLog: false, journal: false, goals: true };
const learning = (changes: object = {}) => ({ isEnabled: true, dataPermissions: GOALS_ONLY, analysisFrequency: "weekly", ...changes });

const flush = () =>
  act(async () => {
    for (let i = 0; i < 10; i++) await Promise.resolve();
  });

const show = async () => {
  render(<AiInsightsView viewKey="ai_insights" currentDate={TODAY} setView={noop} setCurrentDate={noop} workoutDuration="30" setWorkoutDuration={noop} />);
  await flush();
};

async function open(records: Record<string, unknown>) {
  await bindRecordsWith({ goals: { calories: 2000, protein: 150, carbs: 200, fat: 60 }, ...records });
  await show();
}

const answer = async (outcome: Outcome) => {
  replies.shift()!(outcome);
  await flush();
};
const runButton = () => screen.getByRole("button", { name: /Run Analysis Now|Analyzing\.\.\./ }) as HTMLButtonElement;

beforeEach(() => {
  vi.useFakeTimers({ toFake: ["Date"] });
  vi.setSystemTime(new Date(2024, 4, 10, 9, 0));
  ai.isKeySet = true;
  replies = [];
  toasts = watchToasts();
  ai.requestOneShot.mockReset().mockImplementation(() => new Promise((resolve) => replies.push(resolve)));
});
afterEach(async () => {
  cleanup();
  // The running flag belongs to the module: settle what a test left open.
  for (const reply of replies.splice(0)) reply({ kind: "text", text: "settled" });
  await flush();
  toasts.stop();
  vi.useRealTimers();
  vi.restoreAllMocks();
});

describe("AiInsightsView", () => {
  it("runs at once when never analysed, then stores and shows the result", async () => {
    await open({ aiLearningSettings: learning() });
    expect(ai.requestOneShot.mock.calls).toEqual([
      ["User Data Summary:\n\n**Goals:**\n- Calories: 2000, Protein: 150g, Carbs: 200g, Fat: 60g\n", null, INSIGHTS_INSTRUCTION],
    ]);
    expect(runButton().textContent).toBe("Analyzing...");
    expect(runButton().disabled).toBe(true);

    await answer({ kind: "text", text: "### 🎯 Plan\n- **Top:** drink water" });
    expect(rootRecord("aiInsights").get()).toEqual({ lastAnalysisDate: TODAY, insights: "### 🎯 Plan\n- **Top:** drink water" });
    expect(toasts.shown).toEqual([["AI analysis complete!", "success"]]);
    const result = screen.getByLabelText("Your Personalized Analysis");
    expect(result.textContent).toContain(`Last updated: ${TODAY}`);
    const heading = screen.getByRole("heading", { name: "🎯 Plan" });
    expect(heading.className).toEqual(expect.stringMatching(/(?=.*text-teal-\d+)(?=.*text-xl)(?=.*font-bold)/));
    expect(screen.getByText("Top:").tagName).toBe("STRONG");
    expect(runButton().textContent).toBe("Run Analysis Now");
    expect(ai.requestOneShot).toHaveBeenCalledTimes(1);
  });

  it.each([
    ["weekly, 6 days ago: waits", learning(), "2024-05-04", false],
    ["weekly, 7 days ago: runs", learning(), "2024-05-03", true],
    ["daily, today: waits", learning({ analysisFrequency: "daily" }), TODAY, false],
    ["daily, yesterday: runs", learning({ analysisFrequency: "daily" }), "2024-05-09", true],
    ["learning off, never analysed: waits", learning({ isEnabled: false }), null, false],
  ])("on showing, %s", async (_, settings, last, runs) => {
    await open({ aiLearningSettings: settings, aiInsights: { lastAnalysisDate: last, insights: last && "Earlier" } });
    expect(ai.requestOneShot).toHaveBeenCalledTimes(runs ? 1 : 0);
  });

  it("runs when learning is switched on while shown, and from the button while it is off", async () => {
    await open({ aiLearningSettings: learning({ isEnabled: false }) });
    expect(screen.getByText("No Insights Yet")).toBeTruthy();
    expect(screen.getByText("Run the analysis to get your personalized insights.")).toBeTruthy();
    fireEvent.click(runButton());
    await answer({ kind: "text", text: "Done" });
    expect(rootRecord("aiInsights").get().lastAnalysisDate).toBe(TODAY);

    act(() => rootRecord("aiInsights").set({ lastAnalysisDate: "2024-04-01", insights: "Old" }));
    await flush();
    expect(ai.requestOneShot).toHaveBeenCalledTimes(1);
    act(() => rootRecord("aiLearningSettings").set(learning()));
    await flush();
    expect(ai.requestOneShot).toHaveBeenCalledTimes(2);
  });

  it.each([
    ["a refusal", { kind: "refused", message: "API key not valid" } as Outcome, "API key not valid"],
    ["a reply without text", { kind: "empty" } as Outcome, "Received an empty or invalid response from the AI."],
  ])("after %s keeps the former insights, shows the error and does not retry in this showing", async (_, outcome, toast) => {
    vi.spyOn(console, "error").mockImplementation(() => {});
    const before = { lastAnalysisDate: "2024-04-01", insights: "Former analysis" };
    await open({ aiLearningSettings: learning(), aiInsights: before });
    await answer(outcome);
    expect(toasts.shown).toEqual([[toast, "error"]]);
    expect(rootRecord("aiInsights").get()).toEqual(before);
    expect(screen.getByText("Former analysis")).toBeTruthy();
    act(() => rootRecord("goals").set((goals) => ({ ...goals, calories: 1800 })));
    await flush();
    expect(ai.requestOneShot).toHaveBeenCalledTimes(1);
  });

  it("without a key reports it and sends nothing", async () => {
    vi.spyOn(console, "error").mockImplementation(() => {});
    ai.isKeySet = false;
    await open({ aiLearningSettings: learning() });
    expect(toasts.shown).toEqual([["AI features require an API Key, please configure it in Settings.", "error"]]);
    expect(ai.requestOneShot).not.toHaveBeenCalled();
  });

  it("stores a reply that arrives after the view was left, without a second run on returning", async () => {
    await open({ aiLearningSettings: learning() });
    cleanup();
    await show();
    expect(ai.requestOneShot).toHaveBeenCalledTimes(1);
    expect(runButton().disabled).toBe(true);
    cleanup();
    await answer({ kind: "text", text: "Kept" });
    expect(rootRecord("aiInsights").get()).toEqual({ lastAnalysisDate: TODAY, insights: "Kept" });
    expect(toasts.shown).toEqual([["AI analysis complete!", "success"]]);
    await show();
    expect(screen.getByText("Kept")).toBeTruthy();
    expect(ai.requestOneShot).toHaveBeenCalledTimes(1);
  });

  it("shows markup in a reply as text", async () => {
    await open({ aiLearningSettings: learning({ isEnabled: false }), aiInsights: { lastAnalysisDate: TODAY, insights: '<img src=x onerror="alert(1)">' } });
    const result = screen.getByLabelText("Your Personalized Analysis");
    expect(result.querySelector("img")).toBeNull();
    expect(result.textContent).toContain('<img src=x onerror="alert(1)">');
  });
});
