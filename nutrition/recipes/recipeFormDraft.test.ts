import { describe, expect, it } from "vitest";
import type { Recipe } from "../../core/records/recipes";
import { draftOfRecipe, emptyRecipeDraft, INVALID_FIGURES_MESSAGE, recipeFieldsFromDraft, REQUIRED_MESSAGE, type RecipeFormDraft } from "./recipeFormDraft";

const typed = (changes: Partial<RecipeFormDraft>): RecipeFormDraft => ({ ...emptyRecipeDraft(), name: "Soup", calories: "300", ...changes });

describe("recipeFieldsFromDraft refuses", () => {
  it.each<[string, Partial<RecipeFormDraft>, string]>([
    ["an empty name", { name: "" }, REQUIRED_MESSAGE],
    ["a name of spaces only", { name: "   " }, REQUIRED_MESSAGE],
    ["calories 0", { calories: "0" }, REQUIRED_MESSAGE],
    ["calories left empty", { calories: "" }, REQUIRED_MESSAGE],
    ["calories 0,0", { calories: "0,0" }, REQUIRED_MESSAGE],
    ["negative calories", { calories: "-5" }, INVALID_FIGURES_MESSAGE],
    ["a negative cost", { cost: "-1" }, INVALID_FIGURES_MESSAGE],
    ["non-numeric protein", { protein: "lots" }, INVALID_FIGURES_MESSAGE],
    ["hex fat", { fat: "0x10" }, INVALID_FIGURES_MESSAGE],
    ["carbs beyond any portion", { carbs: "1000.5" }, INVALID_FIGURES_MESSAGE],
  ])("%s", (_case, changes, message) => {
    expect(recipeFieldsFromDraft(typed(changes))).toEqual({ ok: false, message });
  });
});

describe("recipeFieldsFromDraft takes", () => {
  it("empty figures as 0, a decimal comma, the tags and picture as chosen, and the name trimmed and escaped", () => {
    const draft = typed({ name: "  Mac & <Cheese>  ", calories: "512,5", protein: "", cost: "", tags: ["vegetarian", "dairy"], imageUrl: "picture:ab" });
    expect(recipeFieldsFromDraft(draft)).toEqual({
      ok: true,
      fields: { name: "Mac &amp; &lt;Cheese&gt;", calories: 512.5, protein: 0, carbs: 0, fat: 0, cost: 0, tags: ["vegetarian", "dairy"], imageUrl: "picture:ab" },
    });
  });
});

describe("draftOfRecipe", () => {
  const stored: Recipe = { id: "custom-1", name: "Fish &amp; Chips", calories: 800, protein: 35, carbs: 70, fat: 40, cost: 9.5, tags: ["pescetarian"], imageUrl: "picture:cd", rating: 4 };

  it("shows the name as typed and the figures as text", () => {
    expect(draftOfRecipe(stored)).toEqual({
      name: "Fish & Chips", calories: "800", protein: "35", carbs: "70", fat: "40", cost: "9.5", tags: ["pescetarian"], imageUrl: "picture:cd",
    });
  });

  it("leaves figures a recipe lacks empty (a recipe from the coach chat)", () => {
    expect(draftOfRecipe({ id: "custom-2", name: "Chat dish", calories: 420 })).toEqual({ ...emptyRecipeDraft(), name: "Chat dish", calories: "420" });
  });

  it("saving unchanged, again and again, stores the name escaped once", () => {
    let recipe = stored;
    for (let save = 0; save < 3; save += 1) {
      const reading = recipeFieldsFromDraft(draftOfRecipe(recipe));
      if (!reading.ok) throw new Error(reading.message);
      recipe = { ...recipe, ...reading.fields };
    }
    expect(recipe.name).toBe("Fish &amp; Chips");
  });
});
