// "Log Food" and "Save Recipe" under an assistant answer: the answer's figures become
// a snack of the selected day or one of the user's recipes.
import { addMeal } from "../../core/dayLog/mealOperations";
import { refused, succeeded, type Outcome } from "../../core/notifications/outcome";
import { rootRecord } from "../../core/store/rootRecords";
import { recipeFromAnswer, snackFromAnswer } from "./answerFigures";

export const NO_SNACK_FIGURES = "Could not find nutritional data to log.";
export const NO_RECIPE = "Could not find a recipe to save.";

export function logAnswerAsSnack(answer: string, day: string): Outcome {
  const meal = snackFromAnswer(answer, Date.now());
  if (!meal) return refused(NO_SNACK_FIGURES);
  addMeal(day, meal);
  return succeeded(`${meal.name} logged from AI response!`);
}

export function saveAnswerAsRecipe(answer: string): Outcome {
  const recipe = recipeFromAnswer(answer, Date.now());
  if (!recipe) return refused(NO_RECIPE);
  rootRecord("customMeals").set((recipes) => [...recipes, recipe]);
  return succeeded(`${recipe.name} saved to your recipes!`);
}
