import { describe, expect, it } from "vitest";
import { readAnswerFigures, recipeFromAnswer, snackFromAnswer } from "./answerFigures";

const NOW = 1714640400000;

describe("readAnswerFigures", () => {
  it.each([
    [
      "a name between double asterisks, missing macros are 0",
      "**Grilled Salmon Bowl**\nCalories: 450",
      { name: "Grilled Salmon Bowl", calories: 450, protein: 0, carbs: 0, fat: 0 },
    ],
    [
      "underscores and spaces removed, figures unrounded",
      "  __Oat_Porridge__  \nCalories: 312.6\nProtein: 10.4g\nCarbs: 50.55g\nFat: 6.5g",
      { name: "OatPorridge", calories: 312.6, protein: 10.4, carbs: 50.55, fat: 6.5 },
    ],
    [
      "a blank first line gives the default name",
      "\nHere you go:\nCalories: 1,250",
      { name: "AI Logged Food", calories: 1250, protein: 0, carbs: 0, fat: 0 },
    ],
    ["a first line of mark-up only gives the default name", "**\nkcal: 300", { name: "AI Logged Food", calories: 300, protein: 0, carbs: 0, fat: 0 }],
  ])("%s", (_label, answer, expected) => {
    expect(readAnswerFigures(answer)).toEqual(expected);
  });

  it("finds nothing without a calories figure", () => {
    expect(readAnswerFigures("**Chicken**\nProtein: 30g\nFat: 5g")).toBeNull();
  });
});

describe("snack and recipe from an answer", () => {
  const named = "**Pasta**\nCalories: 600\nProtein: 20g";

  it("builds a snack with the time as id", () => {
    expect(snackFromAnswer(named, NOW)).toEqual({ id: NOW, name: "Pasta", calories: 600, protein: 20, carbs: 0, fat: 0, mealType: "Snacks" });
  });

  it("builds a recipe with a prefixed id", () => {
    expect(recipeFromAnswer(named, NOW)).toEqual({ id: `custom-${NOW}`, name: "Pasta", calories: 600, protein: 20, carbs: 0, fat: 0 });
  });

  it.each([
    ["without calories", "**Pasta**\nProtein: 20g", null, null],
    ["without a name: a snack, but no recipe", "\nCalories: 200", expect.objectContaining({ name: "AI Logged Food" }), null],
  ])("%s", (_label, answer, snack, recipe) => {
    expect(snackFromAnswer(answer, NOW)).toEqual(snack);
    expect(recipeFromAnswer(answer, NOW)).toEqual(recipe);
  });
});
