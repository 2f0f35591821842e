// The built-in recipes of the "Discover" tab. `type`, `sugar`, `fiber` and `sodium`
// are kept for other readers; the recipes page does not show them.
export interface RecipePreset {
  id: string;
  name: string;
  type: "Breakfast" | "Lunch" | "Dinner" | "Snack";
  calories: number;
  protein: number;
  carbs: number;
  fat: number;
  // Grams.
  sugar: number;
  fiber: number;
  // Milligrams.
  sodium: number;
  // Euros per portion.
  cost: number;
  ingredients: readonly string[];
}

export const recipePresets: readonly RecipePreset[] = [
  {
    id: "recipe_1", name: "High-Protein Chicken Salad", type: "Lunch",
    calories: 350, protein: 40, carbs: 10, fat: 18, sugar: 5, fiber: 4, sodium: 300, cost: 3.5,
    ingredients: ["Chicken Breast", "Greek Yogurt", "Celery", "Red Onion", "Lemon Juice"],
  },
  {
    id: "recipe_2", name: "Quinoa Veggie Bowl", type: "Lunch",
    calories: 450, protein: 15, carbs: 60, fat: 18, sugar: 10, fiber: 12, sodium: 250, cost: 4,
    ingredients: ["Quinoa", "Black Beans", "Corn", "Avocado", "Bell Pepper", "Lime"],
  },
  {
    id: "recipe_3", name: "Oatmeal with Berries", type: "Breakfast",
    calories: 300, protein: 10, carbs: 55, fat: 6, sugar: 20, fiber: 8, sodium: 5, cost: 2.5,
    ingredients: ["Rolled Oats", "Mixed Berries", "Almond Milk", "Chia Seeds"],
  },
  {
    id: "recipe_4", name: "Baked Salmon & Asparagus", type: "Dinner",
    calories: 400, protein: 35, carbs: 15, fat: 22, sugar: 4, fiber: 5, sodium: 150, cost: 5.5,
    ingredients: ["Salmon Fillet", "Asparagus", "Olive Oil", "Garlic", "Lemon"],
  },
  {
    id: "recipe_5", name: "Greek Yogurt Parfait", type: "Snack",
    calories: 250, protein: 20, carbs: 30, fat: 5, sugar: 25, fiber: 4, sodium: 80, cost: 2.8,
    ingredients: ["Greek Yogurt", "Granola", "Honey", "Strawberries"],
  },
  {
    id: "recipe_6", name: "Avocado Toast with Egg", type: "Breakfast",
    calories: 280, protein: 12, carbs: 25, fat: 15, sugar: 2, fiber: 8, sodium: 200, cost: 3,
    ingredients: ["Whole Wheat Bread", "Avocado", "Egg", "Red Pepper Flakes"],
  },
  {
    id: "recipe_7", name: "Lentil Soup", type: "Dinner",
    calories: 320, protein: 18, carbs: 55, fat: 3, sugar: 8, fiber: 15, sodium: 400, cost: 2,
    ingredients: ["Lentils", "Carrots", "Celery", "Onion", "Vegetable Broth"],
  },
  {
    id: "recipe_8", name: "Fruit Smoothie", type: "Snack",
    calories: 220, protein: 5, carbs: 45, fat: 2, sugar: 35, fiber: 7, sodium: 15, cost: 3.2,
    ingredients: ["Banana", "Spinach", "Protein Powder", "Almond Milk"],
  },
];
