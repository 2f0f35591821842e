// @vitest-environment jsdom
import { cleanup, fireEvent, screen, waitFor } from "@testing-library/react";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { showToast } from "../../core/notifications/messages";
import { setPlatformForTests } from "../../core/platform";
import { requestPlain } from "../client/aiRequests";
import { AiRecipeDialog } from "./AiRecipeDialog";
import type { AiRecipe } from "./recipeDraft";
import { recipePrompt } from "./estimatePrompts";
import { FORMAT_MESSAGE } from "./mealDraft";
import { bindWithKey, choosePhoto, dataUrlOf, photoFile, renderOpenable, textReply, typeInto, valueOf } from "./testSupport";

vi.mock("../client/aiRequests", async (importOriginal) => ({
  ...(await importOriginal<typeof import("../client/aiRequests")>()),
  requestPlain: vi.fn(),
}));
vi.mock("../../core/notifications/messages", async (importOriginal) => ({
  ...(await importOriginal<typeof import("../../core/notifications/messages")>()),
  showToast: vi.fn(),
}));

const DESCRIBE = "Describe a meal to turn into a recipe... e.g., A spicy chicken curry with coconut milk and basmati rice";
const REPLY = "**Chicken Curry**\nCalories: 650.5, Protein: 40.4g, Carbs: 55g, Fat: 25g, Cost: 4.355";

const toasts = vi.mocked(showToast);
let onSave: ReturnType<typeof vi.fn<(recipe: AiRecipe) => void>>;
let logged: ReturnType<typeof vi.spyOn>;

function open() {
  return renderOpenable((isOpen, onClose) => <AiRecipeDialog isOpen={isOpen} onClose={onClose} onSave={onSave} />);
}

const generate = () => fireEvent.click(screen.getByRole("button", { name: "Generate Recipe Info" }));
const reviewed = () => screen.findByText("Review and adjust the AI-generated estimate before saving.");

beforeEach(async () => {
  await bindWithKey(true);
  toasts.mockReset();
  onSave = vi.fn();
  vi.mocked(requestPlain).mockReset();
  logged = vi.spyOn(console, "error").mockImplementation(() => {});
});
afterEach(() => {
  cleanup();
  vi.restoreAllMocks();
  setPlatformForTests(null);
});

// The missing key, a blank description with a key, a refusal with its text, a late reply and
// the busy button: see aiDialogs.test.tsx.
describe("checks before asking", () => {
  it("a blank description comes first, key or not", async () => {
    await bindWithKey(false);
    open();
    typeInto(DESCRIBE, "");
    generate();
    expect(toasts.mock.calls).toEqual([["Please describe your meal or upload an image.", "error"]]);
    expect(requestPlain).not.toHaveBeenCalled();
  });
});

describe("the reply", () => {
  it("asks with the prompt and the photo, then offers the rounded figures and the cost as sent", async () => {
    vi.mocked(requestPlain).mockResolvedValueOnce(textReply(REPLY));
    open();
    choosePhoto(photoFile(50, "curry"));
    await screen.findByRole("img", { name: "Chosen meal" });
    typeInto(DESCRIBE, "Spicy curry");
    generate();
    expect(requestPlain).toHaveBeenCalledWith(recipePrompt("Spicy curry"), dataUrlOf("curry"));
    await reviewed();
    expect(["Name", "Calories", "Protein (g)", "Carbs (g)", "Fat (g)", "Cost (€)"].map(valueOf)).toEqual([
      "Chicken Curry",
      "651",
      "40",
      "55",
      "25",
      "4.355",
    ]);
  });

  it.each([
    ["an error reply without a message", { kind: "refused", message: null } as const, "Failed to get estimate from AI."],
    ["an empty reply", { kind: "empty" } as const, "Received an empty response from the AI."],
    ["a reply without calories", textReply("Curry\nProtein: 40g"), FORMAT_MESSAGE],
  ])("%s is reported and logged, the input kept", async (_, outcome, message) => {
    vi.mocked(requestPlain).mockResolvedValueOnce(outcome);
    open();
    typeInto(DESCRIBE, "Curry");
    generate();
    await waitFor(() => expect(toasts.mock.calls).toEqual([[message, "error"]]));
    expect(logged).toHaveBeenCalledWith("AI Recipe Generation Error:", expect.anything());
    expect((screen.getByPlaceholderText(DESCRIBE) as HTMLTextAreaElement).value).toBe("Curry");
    expect(screen.getByRole("button", { name: "Generate Recipe Info" }).hasAttribute("disabled")).toBe(false);
  });

  it("reports a transport failure with its own text", async () => {
    vi.mocked(requestPlain).mockRejectedValueOnce(new Error("no network"));
    open();
    typeInto(DESCRIBE, "Curry");
    generate();
    await waitFor(() => expect(toasts.mock.calls).toEqual([["no network", "error"]]));
    expect(logged).toHaveBeenCalledWith("AI Recipe Generation Error:", new Error("no network"));
  });
});

describe("review and save", () => {
  async function toReview(reply = REPLY) {
    vi.mocked(requestPlain).mockResolvedValueOnce(textReply(reply));
    typeInto(DESCRIBE, "Curry");
    generate();
    await reviewed();
  }
  const tag = (name: string) => screen.getByRole("button", { name });

  it("shows the tags capitalised, diet teal and allergens red when selected, grey otherwise", async () => {
    open();
    await toReview();
    fireEvent.click(tag("Vegan"));
    fireEvent.click(tag("Nuts"));
    expect(tag("Vegan").className).toContain("bg-teal-500");
    expect(tag("Nuts").className).toContain("bg-red-500");
    expect(tag("Gluten-free").className).toContain("bg-gray-700");
    expect(tag("Vegan").getAttribute("aria-pressed")).toBe("true");
  });

  it("hands the recipe with escaped name and tags in selection order, then closes and clears", async () => {
    const { onClose, reopen } = open();
    await toReview("Mac & Cheese\nCalories: 610, Protein: 22g, Carbs: 70g, Fat: 25g");
    for (const name of ["Soy", "Vegetarian", "High-protein", "Soy", "Eggs"]) fireEvent.click(tag(name));
    fireEvent.change(screen.getByLabelText("Carbs (g)"), { target: { value: "" } });
    fireEvent.click(screen.getByRole("button", { name: "Save Recipe" }));
    expect(onSave).toHaveBeenCalledWith({
      name: "Mac &amp; Cheese",
      calories: 610,
      protein: 22,
      carbs: 0,
      fat: 25,
      cost: 0,
      tags: ["vegetarian", "high-protein", "eggs"],
    });
    expect(onClose).toHaveBeenCalledTimes(1);
    expect(toasts).not.toHaveBeenCalled();
    reopen();
    expect((screen.getByPlaceholderText(DESCRIBE) as HTMLTextAreaElement).value).toBe("");
  });

  it("Back returns to the input step", async () => {
    open();
    await toReview();
    fireEvent.click(screen.getByRole("button", { name: "Back" }));
    expect((screen.getByPlaceholderText(DESCRIBE) as HTMLTextAreaElement).value).toBe("Curry");
  });
});
