export interface LabelledNutrition {
  calories: number;
  protein: number;
  carbs: number;
  fat: number;
  cost: number;
}

// Figures labelled "Calories: 500" and so on; null without a calories figure. Unrounded.
export function parseLabelledNutrition(text: string): LabelledNutrition | null {
  void text;
  throw new Error("not built yet");
}

// One JSON value, fences removed; throws when it does not parse.
export function parseJsonReply(text: string): unknown {
  void text;
  throw new Error("not built yet");
}
