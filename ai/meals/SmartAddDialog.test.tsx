// @vitest-environment jsdom
import { cleanup, fireEvent, screen, waitFor } from "@testing-library/react";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { showToast } from "../../core/notifications/messages";
import { setPlatformForTests } from "../../core/platform";
import { requestOneShot } from "../client/aiRequests";
import { SMART_ADD_INSTRUCTION } from "./estimatePrompts";
import { FORMAT_MESSAGE } from "./mealDraft";
import { SmartAddDialog } from "./SmartAddDialog";
import { bindWithKey, renderOpenable, textReply, typeInto, valueOf } from "./testSupport";
import type { MealEntry } from "../../core/records/foodLog";

vi.mock("../client/aiRequests", async (importOriginal) => ({
  ...(await importOriginal<typeof import("../client/aiRequests")>()),
  requestOneShot: vi.fn(),
}));
vi.mock("../../core/notifications/messages", async (importOriginal) => ({
  ...(await importOriginal<typeof import("../../core/notifications/messages")>()),
  showToast: vi.fn(),
}));

const DESCRIBE = "e.g., A large chicken salad with avocado, olive oil dressing, and a handful of almonds";

const toasts = vi.mocked(showToast);
let onAddMeal: ReturnType<typeof vi.fn<(entry: MealEntry) => boolean>>;

function open() {
  return renderOpenable((isOpen, onClose) => (
    <SmartAddDialog isOpen={isOpen} onClose={onClose} onAddMeal={onAddMeal} />
  ));
}

const estimate = () => fireEvent.click(screen.getByRole("button", { name: "Get Nutritional Estimate" }));
const reviewed = () => screen.findByText("Review and adjust the AI-generated estimate before adding.");

async function estimateWith(reply: string, description = "Oatmeal with a banana") {
  vi.mocked(requestOneShot).mockResolvedValueOnce(textReply(reply));
  typeInto(DESCRIBE, description);
  estimate();
}

beforeEach(async () => {
  vi.useFakeTimers({ toFake: ["Date"] });
  vi.setSystemTime(new Date(2024, 4, 2, 14, 0));
  await bindWithKey(true);
  toasts.mockReset();
  onAddMeal = vi.fn(() => true);
  vi.mocked(requestOneShot).mockReset();
});
afterEach(() => {
  cleanup();
  vi.useRealTimers();
  vi.restoreAllMocks();
  setPlatformForTests(null);
});

// The missing key, a blank description, refusals and the busy button: see aiDialogs.test.tsx.
describe("asking", () => {
  it("sends the description as the whole prompt and shows the figures unrounded", async () => {
    open();
    await estimateWith('```json\n{"name":"Oatmeal & Banana","calories":512.6,"protein":20.4,"carbs":60,"fat":18.5}\n```', "Oatmeal with a banana ");
    await reviewed();
    expect(requestOneShot).toHaveBeenCalledWith("Oatmeal with a banana ", null, SMART_ADD_INSTRUCTION);
    expect(["Name", "Calories", "Protein (g)", "Carbs (g)", "Fat (g)"].map(valueOf)).toEqual(["Oatmeal & Banana", "512.6", "20.4", "60", "18.5"]);
    // The hour's meal when the dialog (with the food log) was mounted.
    expect((screen.getByRole("combobox", { name: "Meal type" }) as HTMLSelectElement).value).toBe("Lunch");
  });

  it.each([
    ['{"name":"Water","calories":0}'],
    ["Calories: 300"],
  ])("rejects %j with the format message and logs the reply", async (reply) => {
    const logged = vi.spyOn(console, "error").mockImplementation(() => {});
    open();
    await estimateWith(reply);
    await waitFor(() => expect(toasts).toHaveBeenCalledWith(FORMAT_MESSAGE, "error"));
    expect(logged).toHaveBeenCalledWith("Failed to parse AI response:", reply);
    expect((screen.getByPlaceholderText(DESCRIBE) as HTMLTextAreaElement).value).toBe("Oatmeal with a banana");
  });

  it("names a meal without a name", async () => {
    open();
    await estimateWith('{"calories":300,"protein":10}');
    await reviewed();
    expect(valueOf("Name")).toBe("AI Estimated Meal");
  });
});

describe("review", () => {
  const REPLY = '{"name":"Oats <3","calories":450,"protein":30,"carbs":70,"fat":5}';

  it("Back drops the draft and keeps the description", async () => {
    open();
    await estimateWith(REPLY);
    await reviewed();
    fireEvent.change(screen.getByLabelText("Name"), { target: { value: "Edited" } });
    fireEvent.click(screen.getByRole("button", { name: "Back" }));
    expect((screen.getByPlaceholderText(DESCRIBE) as HTMLTextAreaElement).value).toBe("Oatmeal with a banana");
    await estimateWith(REPLY, "Oats");
    await reviewed();
    expect(valueOf("Name")).toBe("Oats <3");
  });

  it("Add to Log hands the meal on, confirms, closes and clears", async () => {
    const { onClose, reopen } = open();
    await estimateWith(REPLY);
    await reviewed();
    fireEvent.change(screen.getByRole("combobox", { name: "Meal type" }), { target: { value: "Snacks" } });
    fireEvent.change(screen.getByLabelText("Protein (g)"), { target: { value: "31.5" } });
    fireEvent.click(screen.getByRole("button", { name: "Add to Log" }));
    expect(onAddMeal).toHaveBeenCalledWith({
      id: expect.any(Number),
      name: "Oats &lt;3",
      calories: 450,
      protein: 31.5,
      carbs: 70,
      fat: 5,
      mealType: "Snacks",
      source: "AI Smart Add",
    });
    expect(toasts.mock.calls).toEqual([["Smart Add meal logged!", "success"]]);
    expect(onClose).toHaveBeenCalledTimes(1);
    reopen();
    expect((screen.getByPlaceholderText(DESCRIBE) as HTMLTextAreaElement).value).toBe("");
  });

  it.each([["-5"], ["0x10"], ["1e308"], ["abc"]])("refuses the figure %s beside its box and offers no add", async (typed) => {
    open();
    await estimateWith(REPLY);
    await reviewed();
    const protein = screen.getByLabelText("Protein (g)") as HTMLInputElement;
    fireEvent.change(protein, { target: { value: typed } });
    expect(protein.value).toBe(typed);
    expect(protein.getAttribute("aria-invalid")).toBe("true");
    expect((screen.getByRole("button", { name: "Add to Log" }) as HTMLButtonElement).disabled).toBe(true);
    expect(onAddMeal).not.toHaveBeenCalled();
  });

  it("confirms nothing and stays open with the review when the food log refuses the entry", async () => {
    onAddMeal.mockReturnValue(false);
    const { onClose } = open();
    await estimateWith(REPLY);
    await reviewed();
    fireEvent.click(screen.getByRole("button", { name: "Add to Log" }));
    expect(onAddMeal).toHaveBeenCalledTimes(1);
    expect(toasts.mock.calls).toEqual([]);
    expect(onClose).not.toHaveBeenCalled();
    expect(screen.getByRole("button", { name: "Add to Log" })).toBeTruthy();
  });
});
