import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { dayLogOf } from "../../core/dayLog/logData";
import { removeMeal } from "../../core/dayLog/mealOperations";
import { setPlatformForTests } from "../../core/platform";
import type { Recipe } from "../../core/records/recipes";
import { rootRecord } from "../../core/store/rootRecords";
import { bindRecordsWith, bindStoredRecords, writesOf } from "../../core/testing/records";
import { settle } from "../../core/testing/storeFixture";
import { openFoodsCatalogue } from "../catalogue/openFoodsCatalogue";
import { emptyRecipeDraft, REQUIRED_MESSAGE, type RecipeFormDraft } from "./recipeFormDraft";
import { createRecipe, deleteRecipe, logOpenFoodsDish, rateRecipe, saveAiRecipe, updateRecipe } from "./recipeOperations";

const pictures = vi.hoisted(() => ({ fake: null as unknown as ReturnType<typeof import("../profilePages/testSupport").fakePictureStore> }));
vi.mock("../../core/pictures", async () => {
  const { fakePictureStore } = await import("../profilePages/testSupport");
  pictures.fake = fakePictureStore();
  return pictures.fake.api;
});

const soup: Recipe = { id: "custom-10", name: "Soup &amp; Bread", calories: 300, cost: 2, tags: ["vegan"], imageUrl: "picture:1", rating: 4 };
const salad: Recipe = { id: "custom-20", name: "Salad", calories: 200 };
const draft = (changes: Partial<RecipeFormDraft>): RecipeFormDraft => ({ ...emptyRecipeDraft(), name: "Stew", calories: "450", ...changes });
const recipes = () => rootRecord("customMeals").get();
const DAY = "2024-06-03";

let fake: Awaited<ReturnType<typeof bindRecordsWith>>;
beforeEach(async () => {
  pictures.fake.reset();
  fake = await bindRecordsWith({ customMeals: [soup, salad] });
});
afterEach(() => setPlatformForTests(null));

describe("recipe changes", () => {
  it("creates a recipe at the end with a custom id; an empty cost is stored as 0", () => {
    expect(createRecipe(draft({ name: "Stew & Rice", tags: ["high-protein"] }), 1_700_000_000_000)).toEqual({ type: "success", message: "Recipe created!" });
    expect(recipes().at(-1)).toEqual({
      id: "custom-1700000000000", name: "Stew &amp; Rice", calories: 450, protein: 0, carbs: 0, fat: 0, cost: 0, tags: ["high-protein"], imageUrl: "",
    });
  });

  it.each([
    ["create", () => createRecipe(draft({ name: "" }))],
    ["update", () => updateRecipe("custom-10", draft({ calories: "0" }))],
  ])("a refused %s writes nothing", async (_case, change) => {
    expect(change()).toEqual({ type: "error", message: REQUIRED_MESSAGE });
    await settle();
    expect(recipes()).toEqual([soup, salad]);
    expect(writesOf(fake, "customMeals")).toBe(0);
  });

  it("updates in place, keeping id and rating; a kept picture is not released", () => {
    expect(updateRecipe("custom-10", draft({ imageUrl: "picture:1" }))).toEqual({ type: "success", message: "Recipe updated!" });
    expect(recipes()).toEqual([{ ...soup, name: "Stew", calories: 450, protein: 0, carbs: 0, fat: 0, cost: 0, tags: [] }, salad]);
    expect(pictures.fake.state.releases).toBe(0);
  });

  it.each([
    ["removed", ""],
    ["replaced", "picture:2"],
  ])("releases the old picture when it is %s", (_case, imageUrl) => {
    updateRecipe("custom-10", draft({ imageUrl }));
    expect(recipes()[0].imageUrl).toBe(imageUrl);
    expect(pictures.fake.state.releases).toBe(1);
  });

  it.each([
    ["with a picture", "custom-10", [salad], 1],
    ["without a picture", "custom-20", [soup], 0],
  ])("deletes a recipe %s, releasing pictures only when it had one", (_case, id, left, releases) => {
    expect(deleteRecipe(id)).toEqual({ type: "success", message: "Recipe deleted!" });
    expect(recipes()).toEqual(left);
    expect(pictures.fake.state.releases).toBe(releases);
  });

  it("rates one recipe and takes the rating back with the same star", () => {
    rateRecipe("custom-20", 3);
    expect(recipes().map((recipe) => recipe.rating)).toEqual([4, 3]);
    rateRecipe("custom-20", 3);
    expect(recipes().map((recipe) => recipe.rating)).toEqual([4, 0]);
  });

  it("appends an AI recipe with a custom id, as handed over", () => {
    const aiRecipe = { name: "Curry &amp; Rice", calories: 650, protein: 40, carbs: 55, fat: 25, cost: 4.35, tags: ["high-protein"] };
    expect(saveAiRecipe(aiRecipe, 1_700_000_000_500)).toEqual({ type: "success", message: "AI Recipe saved!" });
    expect(recipes().at(-1)).toEqual({ ...aiRecipe, id: "custom-1700000000500" });
  });

  it("stores what reads back the same after a restart", async () => {
    createRecipe(draft({ name: "Stew & Rice", cost: "1,5" }), 1_700_000_000_000);
    rateRecipe("custom-1700000000000", 5);
    const before = recipes();
    await settle();
    await bindStoredRecords(Object.fromEntries(fake.entries));
    expect(recipes()).toEqual(before);
  });
});

describe("logOpenFoodsDish", () => {
  it("adds the same dish twice as two snacks with different ids, removable one at a time", () => {
    const dish = openFoodsCatalogue[0];
    logOpenFoodsDish(DAY, dish);
    logOpenFoodsDish(DAY, dish);
    const meals = dayLogOf(rootRecord("logData").get(), DAY).meals;
    expect(meals.map(({ name, mealType, calories }) => [name, mealType, calories])).toEqual([
      [dish.name, "Snacks", dish.calories],
      [dish.name, "Snacks", dish.calories],
    ]);
    expect(meals[0].id).not.toBe(meals[1].id);
    expect(typeof meals[0].id).toBe("number");
    // The meal plan follows the log.
    expect(rootRecord("mealPlan").get()[DAY].snacks?.map((entry) => entry.id)).toEqual(meals.map((meal) => meal.id));

    removeMeal(DAY, meals[0].id);
    expect(dayLogOf(rootRecord("logData").get(), DAY).meals.map((meal) => meal.id)).toEqual([meals[1].id]);
  });
});
