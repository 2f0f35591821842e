import { booleanOr, listReader, numberOr, optionalNumber, optionalText, optionalTextList, textIdOr, textOr, withFields, type RecordSpec } from "./recordSpec";

// A recipe of the user's own. Readers count a missing figure as 0 and a missing list
// as empty.
export interface Recipe {
  // "custom-{ms}"; one without an id is numbered by its position.
  id: string;
  // HTML-escaped when saved from the form or the AI recipe dialog.
  name: string;
  // Per portion: kcal and grams.
  calories?: number;
  protein?: number;
  carbs?: number;
  fat?: number;
  // Euros per portion.
  cost?: number;
  // Diet and allergen tag keys.
  tags?: string[];
  // "picture:<sha-256>" (older stores: a data URL), or empty.
  imageUrl?: string;
  // 0 to 5 stars; missing or 0 is unrated.
  rating?: number;
}

export interface ShoppingItem {
  id: number;
  name: string;
  checked: boolean;
}

export const customMealsRecord: RecordSpec<Recipe[]> = {
  defaultValue: () => [],
  read: listReader((stored, index) =>
    withFields(stored, {
      id: textIdOr(stored.id, `custom-${index}`),
      name: textOr(stored.name, ""),
      calories: optionalNumber(stored.calories),
      protein: optionalNumber(stored.protein),
      carbs: optionalNumber(stored.carbs),
      fat: optionalNumber(stored.fat),
      cost: optionalNumber(stored.cost),
      tags: optionalTextList(stored.tags),
      imageUrl: optionalText(stored.imageUrl),
      rating: optionalNumber(stored.rating),
    }),
  ),
};

export const shoppingListRecord: RecordSpec<ShoppingItem[]> = {
  defaultValue: () => [],
  read: listReader((stored, index) =>
    withFields(stored, {
      id: numberOr(stored.id, index),
      name: textOr(stored.name, ""),
      checked: booleanOr(stored.checked, false),
    }),
  ),
};
