import { describe, expect, it } from "vitest";
import { FORMAT_MESSAGE } from "./mealDraft";
import { readRecipeOutcome, recipeDraft, recipeFromDraft, recipeRequestFailure } from "./recipeDraft";

describe("recipeDraft", () => {
  it.each([
    [
      "a bold first line",
      "**Chicken Curry**\nCalories: 650.5, Protein: 40.4g, Carbs: 55.5g, Fat: 25g, Cost: 4.355",
      { name: "Chicken Curry", calories: "651", protein: "40", carbs: "56", fat: "25", cost: "4.355" },
    ],
    [
      "no line break",
      "Calories: 400, Protein: 20g, Carbs: 30g, Fat: 10g, Cost: 3",
      { name: "AI Generated Recipe", calories: "400", protein: "20", carbs: "30", fat: "10", cost: "3" },
    ],
    [
      "no cost line",
      "  *Lentil* Soup \r\nCalories: 300, Protein: 18g, Carbs: 40g, Fat: 6g",
      { name: "Lentil Soup", calories: "300", protein: "18", carbs: "40", fat: "6", cost: "0" },
    ],
  ])("reads %s", (_, reply, draft) => {
    expect(recipeDraft(reply)).toEqual(draft);
  });

  it("rejects a reply without calories", () => {
    expect(recipeDraft("Curry\nProtein: 40g, Cost: 4")).toBeNull();
  });
});

describe("readRecipeOutcome", () => {
  it.each([
    [{ kind: "refused", message: "API key not valid." } as const, "API key not valid."],
    [{ kind: "refused", message: null } as const, "Failed to get estimate from AI."],
    [{ kind: "empty" } as const, "Received an empty response from the AI."],
    [{ kind: "text", text: "Curry\nProtein: 40g" } as const, FORMAT_MESSAGE],
  ])("%j fails with %j", (outcome, message) => {
    expect(readRecipeOutcome(outcome)).toEqual({ kind: "failed", message });
  });

  it("reads a text reply into a draft", () => {
    expect(readRecipeOutcome({ kind: "text", text: "Curry\nCalories: 500" })).toEqual({
      kind: "draft",
      draft: { name: "Curry", calories: "500", protein: "0", carbs: "0", fat: "0", cost: "0" },
    });
  });

  it.each([
    [new Error("no network"), "no network"],
    [new Error(""), "Failed to get estimate from AI."],
    ["weird", "Failed to get estimate from AI."],
  ])("a transport failure %j shows %j", (error, message) => {
    expect(recipeRequestFailure(error)).toBe(message);
  });
});

describe("recipeFromDraft", () => {
  it("escapes the name, keeps the cost unrounded and the tags in selection order", () => {
    const draft = { name: "Mac & Cheese", calories: "610", protein: "22", carbs: "", fat: "x", cost: "3.456" };
    expect(recipeFromDraft(draft, ["vegan", "nuts", "low-carb"])).toEqual({
      name: "Mac &amp; Cheese",
      calories: 610,
      protein: 22,
      carbs: 0,
      fat: 0,
      cost: 3.456,
      tags: ["vegan", "nuts", "low-carb"],
    });
  });
});
