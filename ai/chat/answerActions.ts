import { addMeal } from "../../core/dayLog/mealOperations";
import { rootRecord } from "../../core/store/rootRecords";
import { recipeFromAnswer, snackFromAnswer } from "./answerFigures";

type ShowToast = (message: string, type?: string) => void;

// "Log Food": the answer's figures become a snack of the selected day.
export function logAnswerAsSnack(answer: string, day: string, showToast: ShowToast): void {
  const meal = snackFromAnswer(answer, Date.now());
  if (!meal) {
    showToast("Could not find nutritional data to log.", "error");
    return;
  }
  addMeal(day, meal);
  showToast(`${meal.name} logged from AI response!`, "success");
}

// "Save Recipe": the answer's dish joins the user's recipes.
export function saveAnswerAsRecipe(answer: string, showToast: ShowToast): void {
  const recipe = recipeFromAnswer(answer, Date.now());
  if (!recipe) {
    showToast("Could not find a recipe to save.", "error");
    return;
  }
  rootRecord("customMeals").set((recipes) => [...(Array.isArray(recipes) ? recipes : []), recipe]);
  showToast(`${recipe.name} saved to your recipes!`, "success");
}
