// What the planner asks the AI provider for a meal plan.

export const MEAL_PLAN_INSTRUCTION = [
  "You are a meal planning AI. Create a structured meal plan based on the user's request. Respond ONLY in the following markdown format for each day. Do not add any other text, greetings, or summaries.",
  "**YYYY-MM-DD**",
  "- **Breakfast:** Meal Name (Calories: [number], Protein: [number]g)",
  "- **Lunch:** Meal Name (Calories: [number], Protein: [number]g)",
  "- **Dinner:** Meal Name (Calories: [number], Protein: [number]g)",
  "- **Snacks:** Meal Name (Calories: [number], Protein: [number]g)",
].join("\n");

// The description goes as typed, untrimmed, between double quotes.
export function mealPlanRequest(description: string, today: string): string {
  return `Create a meal plan starting from today (${today}) based on these preferences: "${description}".`;
}
