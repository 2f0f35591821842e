import type { BuiltInFood } from "./catalogueItem";

// Common foods; nutrients per serving of serving_grams.
export const builtInFoods: readonly BuiltInFood[] = [
  { id: "db_1", name: "Apple", calories: 95, protein: 0.5, carbs: 25, fat: 0.3, sugar: 19, fiber: 4.4, sodium: 2, ean: "5901234123457", cost: 0.5, serving_grams: 182, serving_unit: "piece" },
  { id: "db_2", name: "Banana", calories: 105, protein: 1.3, carbs: 27, fat: 0.4, sugar: 14, fiber: 3.1, sodium: 1, ean: "9780201379624", cost: 0.4, serving_grams: 118, serving_unit: "piece" },
  { id: "db_3", name: "Chicken Breast (100g)", calories: 165, protein: 31, carbs: 0, fat: 3.6, sugar: 0, fiber: 0, sodium: 74, ean: "4001234567890", cost: 1.2, serving_grams: 100, serving_unit: "g" },
  { id: "db_4", name: "Salmon (100g)", calories: 208, protein: 20, carbs: 0, fat: 13, sugar: 0, fiber: 0, sodium: 59, ean: "5012345678900", cost: 2.5, serving_grams: 100, serving_unit: "g" },
  { id: "db_5", name: "Brown Rice (1 cup cooked)", calories: 215, protein: 5, carbs: 45, fat: 1.8, sugar: 0, fiber: 3.5, sodium: 10, ean: "3012345678907", cost: 0.6, serving_grams: 195, serving_unit: "cup" },
  { id: "db_7", name: "Whole Egg", calories: 78, protein: 6, carbs: 0.6, fat: 5, sugar: 0.6, fiber: 0, sodium: 62, ean: "8001234567894", cost: 0.3, serving_grams: 50, serving_unit: "piece" },
  { id: "db_15", name: "Greek Yogurt (100g)", calories: 59, protein: 10, carbs: 3.6, fat: 0.4, sugar: 3.2, fiber: 0, sodium: 36, ean: "4212345678903", cost: 0.8, serving_grams: 100, serving_unit: "g" },
  { id: "db_20", name: "Whole Wheat Bread (1 slice)", calories: 81, protein: 3.9, carbs: 14, fat: 1.1, sugar: 1.4, fiber: 1.9, sodium: 146, ean: "4101234567891", cost: 0.2, serving_grams: 28, serving_unit: "slice" },
];
