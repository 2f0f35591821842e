export interface LabelledNutrition {
  calories: number;
  protein: number;
  carbs: number;
  fat: number;
  cost: number;
}

// "<label>: <number>", case-insensitive, first match; commas are removed beforehand.
function labelledNumber(text: string, labels: string): number | null {
  const match = new RegExp(`(?:${labels}):\\s*(\\d+(?:\\.\\d+)?)`, "i").exec(text);
  return match ? Number(match[1]) : null;
}

// Figures labelled "Calories: 500" and so on; null without a calories figure. Unrounded.
export function parseLabelledNutrition(text: string): LabelledNutrition | null {
  const plain = text.replace(/,/g, "");
  const calories = labelledNumber(plain, "calories|kcal");
  if (calories === null) return null;
  return {
    calories,
    protein: labelledNumber(plain, "protein") ?? 0,
    carbs: labelledNumber(plain, "carbs|carbohydrates") ?? 0,
    fat: labelledNumber(plain, "fat") ?? 0,
    cost: labelledNumber(plain, "cost") ?? 0,
  };
}

// One JSON value, fences removed; throws when it does not parse.
export function parseJsonReply(text: string): unknown {
  return JSON.parse(text.replace(/```json/g, "").replace(/```/g, "").trim());
}
