// @vitest-environment jsdom
import { act, cleanup, fireEvent, render, screen, within } from "@testing-library/react";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { bindRecordsWith, writesOf } from "../../core/testing/records";
import { setPlatformForTests } from "../../core/platform";
import { writeItem } from "../../core/store/kvStore";
import { rootRecord } from "../../core/store/rootRecords";
import { flushPendingWrites } from "../../core/store/writeScheduler";
import { requestConversation, type AiOutcome, type ChatMessage } from "../client/aiRequests";
import { useApiKeyStatus } from "../keys/apiKeyStore";
import { MAX_PHOTO_BYTES } from "../photos/photoFile";
import { watchToasts } from "../../core/testing/toastWatch";
import { AiChatView } from "./AiChatView";

vi.mock("../client/aiRequests", async (importOriginal) => ({
  ...(await importOriginal<typeof import("../client/aiRequests")>()),
  requestConversation: vi.fn(),
}));
vi.mock("../keys/apiKeyStore", () => ({ useApiKeyStatus: vi.fn() }));

const request = vi.mocked(requestConversation);
const keyStatus = vi.mocked(useApiKeyStatus);

const DAY = "2024-05-01";
const PHOTO_DATA_URL = "data:image/png;base64,iVBORw==";
let fake: Awaited<ReturnType<typeof bindRecordsWith>>;
let toasts: ReturnType<typeof watchToasts>;
let setView: ReturnType<typeof vi.fn<(viewKey: string) => void>>;

// Stored history is plain JSON text, written as the store would hold it.
async function open({ history, historyText, records = {} }: { history?: ChatMessage[]; historyText?: string; records?: Record<string, unknown> } = {}) {
  fake = await bindRecordsWith(records);
  const text = historyText ?? (history ? JSON.stringify(history) : undefined);
  if (text !== undefined) await writeItem("aiChatHistory", text);
  fake.state.writes.length = 0;
  setView = vi.fn<(viewKey: string) => void>();
  return render(
    <AiChatView
      viewKey="ai_chat"
      currentDate={DAY}
      setView={setView}
      setCurrentDate={() => {}}
      workoutDuration="30"
      setWorkoutDuration={() => {}}
    />,
  );
}

// A reply the test settles when it wants.
function pendingReply() {
  let settle!: { resolve: (outcome: AiOutcome) => void; reject: (error: unknown) => void };
  request.mockImplementationOnce(() => new Promise<AiOutcome>((resolve, reject) => (settle = { resolve, reject })));
  return {
    resolve: (outcome: AiOutcome) => act(async () => settle.resolve(outcome)),
    reject: (error: unknown) => act(async () => settle.reject(error)),
  };
}

const box = () => screen.getByPlaceholderText("Ask Fenruda AI...") as HTMLInputElement;
const type = (text: string) => fireEvent.change(box(), { target: { value: text } });
const clickSend = () => act(async () => void fireEvent.click(screen.getByRole("button", { name: "Send" })));
const storedHistory = () => {
  flushPendingWrites();
  return JSON.parse(fake.entries.get("aiChatHistory")!) as ChatMessage[];
};
const shownMessages = () => Array.from(screen.getByRole("list", { name: "Conversation" }).children);
const shownTexts = () => shownMessages().map((item) => item.textContent);
const sentHistory = (call = 0) => request.mock.calls[call][0];

const choose = (file: File) => act(async () => void fireEvent.change(screen.getByLabelText("Image file"), { target: { files: [file] } }));
// Reading the file finishes a moment later.
async function attach(file: File) {
  await choose(file);
  await screen.findByAltText("Photo to send");
}
const photoFile = () => new File([Uint8Array.from(atob("iVBORw=="), (c) => c.charCodeAt(0))], "meal.png", { type: "image/png" });

beforeEach(() => {
  toasts = watchToasts();
  request.mockReset();
  keyStatus.mockReturnValue({ isCurrentKeySet: true, isStoreAvailable: true, isKnown: true });
  vi.spyOn(console, "error").mockImplementation(() => {});
  vi.spyOn(console, "warn").mockImplementation(() => {});
});
afterEach(() => {
  cleanup();
  toasts.stop();
  vi.useRealTimers();
  vi.restoreAllMocks();
  setPlatformForTests(null);
});

describe("without a usable provider", () => {
  it.each([
    ["no key is set", false, "gemini"],
    ["no provider is chosen", true, ""],
  ])("shows only the set-up card when %s", async (_label, isCurrentKeySet, provider) => {
    keyStatus.mockReturnValue({ isCurrentKeySet, isStoreAvailable: true, isKnown: true });
    await open({ records: { aiSettings: { provider } } });
    expect(screen.getByRole("heading", { name: "AI Chat Not Configured" })).toBeTruthy();
    expect(screen.getByText("Please select your AI Provider and set your API Key in the settings to use this feature.")).toBeTruthy();
    expect(screen.queryByPlaceholderText("Ask Fenruda AI...")).toBeNull();
    fireEvent.click(screen.getByRole("button", { name: "Go to Settings" }));
    expect(setView).toHaveBeenCalledWith("settings", "ai");
    flushPendingWrites();
    expect(fake.entries.has("aiChatHistory")).toBe(false);
  });
});

describe("sending", () => {
  it("an empty box without a photo sends nothing", async () => {
    await open();
    expect(screen.getByRole("heading", { name: "Fenruda AI" })).toBeTruthy();
    type("   ");
    await clickSend();
    expect(request).not.toHaveBeenCalled();
    expect(storedHistory()).toEqual([]);
  });

  it("stores the question at once, then the answer, as plain JSON; Enter sends", async () => {
    await open({ history: [{ id: 1, role: "user", content: "Hi", image: null }, { id: 2, role: "assistant", content: "Hello!" }] });
    const reply = pendingReply();
    type("  How much protein? ✨ ");
    fireEvent.keyDown(box(), { key: "Enter" });
    expect(box().value).toBe("");
    expect(screen.getByLabelText("Waiting for the reply")).toBeTruthy();
    expect(screen.getByRole("button", { name: "Send" }).hasAttribute("disabled")).toBe(true);
    expect(sentHistory().map((m) => m.content)).toEqual(["Hi", "Hello!", "How much protein? ✨"]);
    expect(storedHistory().at(-1)).toMatchObject({ role: "user", content: "How much protein? ✨", image: null });

    await reply.resolve({ kind: "text", text: "About **150g** a day." });
    expect(screen.queryByLabelText("Waiting for the reply")).toBeNull();
    expect(screen.getByRole("button", { name: "Send" }).hasAttribute("disabled")).toBe(false);
    expect(screen.getByText("150g").tagName).toBe("STRONG");
    flushPendingWrites();
    expect(fake.entries.get("aiChatHistory")!.startsWith('[{"id":')).toBe(true);
    expect(storedHistory().map(({ role, content }) => [role, content])).toEqual([
      ["user", "Hi"],
      ["assistant", "Hello!"],
      ["user", "How much protein? ✨"],
      ["assistant", "About **150g** a day."],
    ]);
  });

  it("a photo alone sends a user message with empty content and clears the preview", async () => {
    await open();
    request.mockResolvedValue({ kind: "text", text: "A salad." });
    await attach(photoFile());
    expect((screen.getByAltText("Photo to send") as HTMLImageElement).src).toBe(PHOTO_DATA_URL);
    await clickSend();
    expect(sentHistory()).toEqual([expect.objectContaining({ role: "user", content: "", image: PHOTO_DATA_URL })]);
    expect(screen.queryByAltText("Photo to send")).toBeNull();
    expect((screen.getByAltText("Attached photo") as HTMLImageElement).src).toBe(PHOTO_DATA_URL);
  });

  it("refuses a photo over 4 MB; one of exactly 4 MB is taken", async () => {
    await open();
    await choose(new File([new Uint8Array(MAX_PHOTO_BYTES + 1)], "big.png", { type: "image/png" }));
    expect(toasts.shown).toEqual([["Image size cannot exceed 4MB.", "error"]]);
    expect(screen.queryByAltText("Photo to send")).toBeNull();
    await attach(new File([new Uint8Array(MAX_PHOTO_BYTES)], "edge.png", { type: "image/png" }));
    expect(screen.getByAltText("Photo to send")).toBeTruthy();
    fireEvent.click(screen.getByRole("button", { name: "Remove photo" }));
    expect(screen.queryByAltText("Photo to send")).toBeNull();
  });

  it.each<[string, (reply: ReturnType<typeof pendingReply>) => Promise<void>, string]>([
    ["a rejected request", (reply) => reply.reject(new Error("no network")), "no network"],
    ["a refusal", (reply) => reply.resolve({ kind: "refused", message: "API key not valid." }), "API key not valid."],
    ["a reply without text", (reply) => reply.resolve({ kind: "empty" }), "Received an invalid response structure from the AI provider."],
  ])("after %s the message leaves the list and its text and photo return to the input", async (_label, fail, toast) => {
    const earlier: ChatMessage[] = [{ id: 1, role: "user", content: "Hi", image: null }, { id: 2, role: "assistant", content: "Hello!" }];
    await open({ history: earlier });
    const reply = pendingReply();
    await attach(photoFile());
    type("What is this?");
    await clickSend();
    expect(shownTexts()).toHaveLength(4);
    await fail(reply);
    expect(toasts.shown).toEqual([[toast, "error"]]);
    expect(console.error).toHaveBeenCalledWith("AI Chat Error:", expect.objectContaining({ message: toast }));
    expect(box().value).toBe("What is this?");
    expect((screen.getByAltText("Photo to send") as HTMLImageElement).src).toBe(PHOTO_DATA_URL);
    expect(shownTexts()).toHaveLength(2);
    expect(storedHistory()).toEqual(earlier);
    expect(screen.getByRole("button", { name: "Send" }).hasAttribute("disabled")).toBe(false);
  });

  it("sends nothing more while a reply is outstanding", async () => {
    await open();
    pendingReply();
    type("first");
    await clickSend();
    type("second");
    fireEvent.keyDown(box(), { key: "Enter" });
    fireEvent.click(screen.getByRole("button", { name: "Analyze My Week" }));
    expect(request).toHaveBeenCalledTimes(1);
    expect(box().value).toBe("second");
  });

  it("drops a reply that arrives after the view was left", async () => {
    const view = await open();
    const reply = pendingReply();
    type("Still there?");
    await clickSend();
    view.unmount();
    await reply.resolve({ kind: "text", text: "Yes." });
    expect(storedHistory().map((m) => m.content)).toEqual(["Still there?"]);
  });
});

describe("analysis messages", () => {
  beforeEach(() => {
    vi.useFakeTimers({ toFake: ["Date"] });
    vi.setSystemTime(new Date(2024, 4, 2, 10, 0));
  });

  it("Analyze My Day names today but sums the selected day, with the waiting photo", async () => {
    await open({
      records: {
        logData: { [DAY]: { meals: [{ id: 1, name: "Oats", calories: 350, protein: 12, carbs: 60, fat: 6, mealType: "Breakfast" }] }, "2024-05-02": { meals: [{ id: 2, name: "Cake", calories: 900 }] } },
        workoutLog: { [DAY]: [{ id: 3, name: "Run", duration: 30, caloriesBurned: 280 }] },
      },
    });
    request.mockResolvedValue({ kind: "text", text: "Nice." });
    await attach(photoFile());
    type("left in the box");
    await act(async () => void fireEvent.click(screen.getByRole("button", { name: "Analyze My Day" })));
    const sent = sentHistory()[0];
    expect(sent.image).toBe(PHOTO_DATA_URL);
    expect(sent.content).toMatch(/^Analyze my day for .+\.\n/);
    expect(sent.content).toContain(new Date(2024, 4, 2).toLocaleDateString(undefined, { weekday: "long", month: "long", day: "numeric" }));
    expect(sent.content).toContain("- Total Calories: 350 kcal");
    expect(sent.content).toContain("- 1 workout(s) for a total of 30 minutes.");
    expect(box().value).toBe("");
    expect(screen.queryByAltText("Photo to send")).toBeNull();
  });

  it("Analyze My Week averages the last seven days", async () => {
    await open({ records: { logData: { "2024-05-02": { meals: [{ id: 1, name: "A", calories: 1000 }] }, [DAY]: { meals: [{ id: 2, name: "B", calories: 2000 }] } } } });
    request.mockResolvedValue({ kind: "text", text: "Good week." });
    await act(async () => void fireEvent.click(screen.getByRole("button", { name: "Analyze My Week" })));
    expect(sentHistory()[0].content).toContain("My Weekly Averages (2 days logged):\n- Avg. Daily Calories: 1500 kcal");
  });
});

describe("answer buttons", () => {
  const answer = (content: string): ChatMessage[] => [{ id: 1, role: "user", content: "Salmon?", image: null }, { id: 2, role: "assistant", content }];

  it("Log Food adds a snack to the selected day; Save Recipe appends to the recipes", async () => {
    vi.useFakeTimers({ toFake: ["Date"] });
    vi.setSystemTime(1714640400000);
    await open({ history: answer("**Salmon Bowl**\nCalories: 450\nProtein: 32.5g"), records: { customMeals: [{ id: "custom-1", name: "Old" }] } });
    expect(screen.getAllByRole("button", { name: "Log Food" })).toHaveLength(1);
    fireEvent.click(screen.getByRole("button", { name: "Log Food" }));
    expect(rootRecord("logData").get()[DAY].meals).toEqual([
      { id: 1714640400000, name: "Salmon Bowl", calories: 450, protein: 32.5, carbs: 0, fat: 0, mealType: "Snacks" },
    ]);
    expect(rootRecord("mealPlan").get()[DAY].snacks).toHaveLength(1);
    expect(toasts.last()).toEqual(["Salmon Bowl logged from AI response!", "success"]);

    fireEvent.click(screen.getByRole("button", { name: "Save Recipe" }));
    expect(rootRecord("customMeals").get()).toEqual([
      { id: "custom-1", name: "Old" },
      { id: "custom-1714640400000", name: "Salmon Bowl", calories: 450, protein: 32.5, carbs: 0, fat: 0 },
    ]);
    expect(toasts.last()).toEqual(["Salmon Bowl saved to your recipes!", "success"]);
  });

  it("an answer without figures only shows the error toasts", async () => {
    await open({ history: answer("Drink more water.") });
    fireEvent.click(screen.getByRole("button", { name: "Log Food" }));
    expect(toasts.last()).toEqual(["Could not find nutritional data to log.", "error"]);
    fireEvent.click(screen.getByRole("button", { name: "Save Recipe" }));
    expect(toasts.last()).toEqual(["Could not find a recipe to save.", "error"]);
    flushPendingWrites();
    expect(["logData", "mealPlan", "customMeals"].map((key) => writesOf(fake, key))).toEqual([0, 0, 0]);
  });

  it("an answer without a name is logged as AI Logged Food but not saved as a recipe", async () => {
    await open({ history: answer("\nCalories: 200") });
    fireEvent.click(screen.getByRole("button", { name: "Log Food" }));
    expect(toasts.last()).toEqual(["AI Logged Food logged from AI response!", "success"]);
    fireEvent.click(screen.getByRole("button", { name: "Save Recipe" }));
    expect(toasts.last()).toEqual(["Could not find a recipe to save.", "error"]);
    expect(rootRecord("customMeals").get()).toEqual([]);
  });
});

describe("stored history", () => {
  it.each([
    ["text that is not JSON", "not json"],
    ["JSON that is not a list", '{"role":"user"}'],
    ["a Base64-encoded list", btoa('[{"id":1,"role":"user","content":"hi"}]')],
  ])("%s gives an empty conversation and a logged error naming the key", async (_label, historyText) => {
    await open({ historyText });
    expect(screen.getByRole("heading", { name: "Fenruda AI" })).toBeTruthy();
    expect(console.error).toHaveBeenCalledWith('Error reading from localStorage for key "aiChatHistory":', expect.anything());
  });

  it("renders stored messages with their mark-up, HTML shown literally", async () => {
    await open({ history: [{ id: 1, role: "user", content: "<b>hi</b>", image: null }, { id: 2, role: "assistant", content: "- one\n- two" }] });
    expect(shownTexts()).toEqual(["<b>hi</b>", "onetwoLog FoodSave Recipe"]);
    expect(shownMessages()[0].querySelector("b")).toBeNull();
    expect(within(shownMessages()[1] as HTMLElement).getAllByRole("listitem").map((item) => item.textContent)).toEqual(["one", "two"]);
  });

  it("Clear Chat asks first, then empties the stored history", async () => {
    await open({ history: [{ id: 1, role: "user", content: "Hi", image: null }] });
    fireEvent.click(screen.getByRole("button", { name: "Clear Chat" }));
    const dialog = screen.getByRole("dialog", { name: "Clear the whole conversation?" });
    fireEvent.click(within(dialog).getByRole("button", { name: "Cancel" }));
    expect(storedHistory()).toHaveLength(1);
    fireEvent.click(screen.getByRole("button", { name: "Clear Chat" }));
    fireEvent.click(within(screen.getByRole("dialog")).getByRole("button", { name: "Clear" }));
    expect(screen.queryByRole("dialog")).toBeNull();
    expect(storedHistory()).toEqual([]);
    expect(toasts.shown).toEqual([["Chat cleared.", "success"]]);
    expect(screen.getByRole("heading", { name: "Fenruda AI" })).toBeTruthy();
    expect(screen.getByRole("button", { name: "Clear Chat" }).hasAttribute("disabled")).toBe(true);
  });
});
