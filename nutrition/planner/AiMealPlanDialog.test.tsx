// @vitest-environment jsdom
import { act, cleanup, fireEvent, screen, waitFor } from "@testing-library/react";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { requestOneShot } from "../../ai/client/aiRequests";
import { NO_KEY_MESSAGE } from "../../ai/client/useAiGenerationClient";
import { bindWithKey, pendingReply, renderOpenable, textReply } from "../../ai/meals/testSupport";
import { setPlatformForTests } from "../../core/platform";
import type { MealPlan } from "../../core/records/foodLog";
import { rootRecord } from "../../core/store/rootRecords";
import { writesOf } from "../../core/testing/records";
import { watchToasts, type ToastWatch } from "../../core/testing/toastWatch";
import { flushPendingWrites } from "../../core/store/writeScheduler";
import { MEAL_PLAN_INSTRUCTION } from "./aiPlanRequest";
import { AiMealPlanDialog, PARSE_FAILED } from "./AiMealPlanDialog";
import { importPlanDays, NO_DAY_READ, PLAN_IMPORTED } from "./mealPlanOperations";

vi.mock("../../ai/client/aiRequests", async (importOriginal) => ({
  ...(await importOriginal<typeof import("../../ai/client/aiRequests")>()),
  requestOneShot: vi.fn(),
}));

const DESCRIBE = "e.g., A 3-day high-protein vegetarian meal plan, around 2000 calories per day.";
const REPLY = [
  "**2026-03-02**",
  "- **Breakfast:** Oatmeal (Calories: 350, Protein: 12g)",
  "- **Snack:** Nuts (Calories: 200, Protein: 6g)",
  "**2026-03-03**",
  "- **Dinner:** Tofu Curry (Calories: 650, Protein: 30g)",
].join("\n");

const EXISTING: MealPlan = {
  "2026-03-01": { lunch: [{ id: 1, name: "Kept", calories: 400 }] },
  "2026-03-02": { breakfast: [{ id: 2, name: "Logged Eggs", calories: 300 }], lunch: [], dinner: [{ id: 3, name: "Planned", calories: 500 }], snacks: [] },
};

let toasts: ToastWatch;
let fake: Awaited<ReturnType<typeof bindWithKey>>;
let onImportPlan: ReturnType<typeof vi.fn<typeof importPlanDays>>;

const request = vi.mocked(requestOneShot);
const describeBox = () => screen.getByPlaceholderText(DESCRIBE) as HTMLTextAreaElement;
const generate = () => fireEvent.click(screen.getByRole("button", { name: "Generate Plan" }));
const previewShown = () => screen.findByText("Generated Plan Preview:");
const flush = () => act(async () => {
  await new Promise((done) => setTimeout(done, 0));
});

async function open({ hasKey = true, plan = EXISTING }: { hasKey?: boolean; plan?: MealPlan } = {}) {
  fake = await bindWithKey(hasKey);
  act(() => rootRecord("mealPlan").set(plan));
  flushPendingWrites();
  fake.state.commits.length = 0;
  return renderOpenable((isOpen, onClose) => <AiMealPlanDialog isOpen={isOpen} onClose={onClose} onImportPlan={onImportPlan} />);
}

async function askFor(reply: string, description = "Vegetarian, 2 days ") {
  request.mockResolvedValueOnce(textReply(reply));
  fireEvent.change(describeBox(), { target: { value: description } });
  generate();
  await previewShown();
}

beforeEach(() => {
  vi.useFakeTimers({ toFake: ["Date"] });
  vi.setSystemTime(new Date(2026, 2, 2, 8, 30));
  request.mockReset();
  onImportPlan = vi.fn(importPlanDays);
  toasts = watchToasts();
});
afterEach(() => {
  cleanup();
  toasts.stop();
  vi.useRealTimers();
  vi.restoreAllMocks();
  setPlatformForTests(null);
});

describe("asking for a plan", () => {
  it("sends the instruction and the description as typed, waiting with a spinner on a disabled button", async () => {
    await open();
    const reply = pendingReply();
    request.mockReturnValueOnce(reply.promise);
    fireEvent.change(describeBox(), { target: { value: ' Vegan, "no nuts" ' } });
    generate();
    const button = screen.getByRole("button", { name: "Generate Plan" });
    expect(button.hasAttribute("disabled")).toBe(true);
    expect(button.querySelector("[data-testid=spinner]")).not.toBeNull();
    expect(request).toHaveBeenCalledWith(
      'Create a meal plan starting from today (2026-03-02) based on these preferences: " Vegan, "no nuts" ".',
      null,
      MEAL_PLAN_INSTRUCTION,
    );
    await reply.answer(REPLY);
    expect(screen.getByText("Generated Plan Preview:")).toBeTruthy();
  });

  it.each(["", "   \n "])("asks for a description when it is %j, sending nothing", async (text) => {
    await open();
    fireEvent.change(describeBox(), { target: { value: text } });
    generate();
    expect(toasts.shown).toEqual([["Please describe the meal plan you want.", "error"]]);
    expect(request).not.toHaveBeenCalled();
  });

  it.each([
    ["no key", false, null, NO_KEY_MESSAGE],
    ["a refused request", true, { kind: "refused" as const, message: "API key not valid. Please pass a valid API key." }, "API key not valid. Please pass a valid API key."],
    ["an empty reply", true, { kind: "empty" as const }, "Received an empty or invalid response from the AI."],
  ])("shows %s as an error toast and stays on the first page with the description", async (_, hasKey, outcome, message) => {
    vi.spyOn(console, "error").mockImplementation(() => {});
    await open({ hasKey });
    if (outcome) request.mockResolvedValueOnce(outcome);
    fireEvent.change(describeBox(), { target: { value: "Keto" } });
    generate();
    await waitFor(() => expect(toasts.shown).toEqual([[message, "error"]]));
    expect(describeBox().value).toBe("Keto");
    expect(screen.queryByText("Generated Plan Preview:")).toBeNull();
    expect(screen.getByRole("button", { name: "Generate Plan" }).hasAttribute("disabled")).toBe(false);
    expect(rootRecord("mealPlan").get()).toBe(EXISTING);
  });
});

describe("the preview", () => {
  it("shows bold runs in bold, keeps line breaks and reads nothing else as markup", async () => {
    await open();
    await askFor('**2026-03-02**\n- **Lunch:** <img src=x onerror="alert(1)"> *Soup* <b>hot</b> (Calories: 250, Protein: 9g)\nan odd ** mark');
    const preview = screen.getByLabelText("Generated plan");
    expect(Array.from(preview.querySelectorAll("strong"), (bold) => bold.textContent)).toEqual(["2026-03-02", "Lunch:"]);
    expect(preview.querySelector("img, b, em")).toBeNull();
    expect(preview.textContent).toBe('2026-03-02\n- Lunch: <img src=x onerror="alert(1)"> *Soup* <b>hot</b> (Calories: 250, Protein: 9g)\nan odd ** mark');
  });

  it("Back returns to the description as it was", async () => {
    await open();
    await askFor(REPLY, "Pescatarian");
    fireEvent.click(screen.getByRole("button", { name: "Back" }));
    expect(describeBox().value).toBe("Pescatarian");
    expect(onImportPlan).not.toHaveBeenCalled();
  });
});

describe("importing", () => {
  it("replaces the days of the reply whole, keeps the others, confirms and closes; reopening starts afresh", async () => {
    const { onClose, reopen } = await open();
    await askFor(REPLY);
    fireEvent.click(screen.getByRole("button", { name: "Import Plan" }));
    const plan = rootRecord("mealPlan").get();
    expect(plan["2026-03-01"]).toBe(EXISTING["2026-03-01"]);
    expect(plan["2026-03-02"]).toEqual({
      breakfast: [{ id: expect.any(Number), name: "Oatmeal", calories: 350, protein: 12, carbs: 0, fat: 0 }],
      lunch: [],
      dinner: [],
      snacks: [],
    });
    expect(plan["2026-03-03"].dinner).toEqual([expect.objectContaining({ name: "Tofu Curry", calories: 650, protein: 30 })]);
    expect(toasts.shown).toEqual([[PLAN_IMPORTED, "success"]]);
    expect(onClose).toHaveBeenCalledTimes(1);
    reopen();
    expect(describeBox().value).toBe("");
  });

  it.each([
    ["no day block", "Here is a lovely plan:\n- **Breakfast:** Oatmeal (Calories: 350, Protein: 12g)"],
    ["only days that are not calendar days", "**2026-02-30**\n- **Breakfast:** Oatmeal (Calories: 350, Protein: 12g)\n**2026-13-01**"],
  ])("with %s says no day could be read, writes nothing and keeps the preview", async (_, reply) => {
    const { onClose } = await open();
    await askFor(reply);
    fireEvent.click(screen.getByRole("button", { name: "Import Plan" }));
    expect(toasts.shown).toEqual([[NO_DAY_READ, "error"]]);
    expect(rootRecord("mealPlan").get()).toBe(EXISTING);
    await flush();
    flushPendingWrites();
    expect(writesOf(fake, "mealPlan")).toBe(0);
    expect(onClose).not.toHaveBeenCalled();
    expect(screen.getByText("Generated Plan Preview:")).toBeTruthy();
  });

  it("reports a failure while importing as a format problem, imports nothing and stays open", async () => {
    vi.spyOn(console, "error").mockImplementation(() => {});
    onImportPlan.mockImplementation(() => {
      throw new Error("broken");
    });
    const { onClose } = await open();
    await askFor(REPLY);
    fireEvent.click(screen.getByRole("button", { name: "Import Plan" }));
    expect(toasts.shown).toEqual([[PARSE_FAILED, "error"]]);
    expect(rootRecord("mealPlan").get()).toBe(EXISTING);
    expect(onClose).not.toHaveBeenCalled();
  });

  it("closing on the preview drops the description and the preview", async () => {
    const { reopen } = await open();
    await askFor(REPLY, "Mediterranean");
    fireEvent.click(screen.getByRole("button", { name: "Close" }));
    reopen();
    expect(screen.queryByText("Generated Plan Preview:")).toBeNull();
    expect(describeBox().value).toBe("");
    expect(onImportPlan).not.toHaveBeenCalled();
  });
});
