// What each meal-estimation dialog tells the AI. The reply parsers depend on the
// formats asked for here.

export const RESTAURANT_INSTRUCTION =
  'You are a nutritional estimation AI. Your task is to provide a realistic nutritional estimate (calories, protein, carbs, fat) for a meal from an image and/or text description. If there is text, prioritize it, as it may contain specifics not visible in the image. Respond ONLY in this exact format: "Calories: [number], Protein: [number]g, Carbs: [number]g, Fat: [number]g". Do not add any extra text, explanation, or greetings.';

export function restaurantPrompt(description: string): string {
  return (
    "Analyze the provided image and/or text to identify the meal and estimate its nutritional content. If there is text, prioritize it as it may contain specifics not visible in the image. Meal description: " +
    description
  );
}

export const SMART_ADD_INSTRUCTION =
  "You are a nutritional estimation AI. Analyze the user's text description of a meal and return ONLY a single, minified JSON object with the estimated 'name', 'calories', 'protein', 'carbs', and 'fat'. Example: User says 'a bowl of oatmeal with a banana and a scoop of whey protein'. You return {\"name\":\"Oatmeal with Banana & Protein\",\"calories\":450,\"protein\":30,\"carbs\":70,\"fat\":5}. Do not include any other text, markdown, or explanations.";

export function recipePrompt(description: string): string {
  return (
    'Please provide a name and realistic nutritional estimate (calories, protein, carbs, fat, and an estimated cost in euros) for the meal in the image and/or description. The user wants to save this as a recipe. Present the data clearly. Start with the recipe name on the first line. Then, list the nutritional info in this exact format: "Calories: [number], Protein: [number]g, Carbs: [number]g, Fat: [number]g, Cost: [number]". Do not add any extra text, explanation, or ingredients. Meal description: ' +
    description
  );
}

export const PANTRY_SCAN_PROMPT = "Identify the food in this image.";

export const PANTRY_SCAN_INSTRUCTION =
  "You are an AI assistant that identifies food items from an image of a pantry or fridge. List the main, usable food items you can clearly identify. Respond ONLY with a comma-separated list. For example: 'eggs, milk, flour, chicken breast, lettuce, tomatoes'. Do not add any other text or greetings.";

export function pantryRecipesPrompt(ingredients: string): string {
  return "Suggest recipes for these ingredients: " + ingredients;
}

export const PANTRY_RECIPES_INSTRUCTION =
  "You are a creative recipe assistant. Based on the provided list of ingredients, suggest 2-3 simple and appealing meal ideas. Format your response in markdown. For each recipe, provide a name, a brief description, and a list of the main ingredients used from the list. Do not add extra greetings.";

export function explainPrompt(mealName: string): string {
  return "Explain " + mealName;
}

export function explainInstruction(mealName: string): string {
  return (
    "You are a concise nutritional assistant. In 2-3 sentences, explain the primary health benefits or nutritional characteristics of " +
    mealName +
    ". Focus on the main components if it's a dish. Do not use markdown."
  );
}
