import { listReader, numberOr, textIdOr, textOr, withFields, type RecordSpec } from "./recordSpec";

export interface GroceryProduct {
  // "prod-{ms}-{r}".
  id: string;
  // Trimmed and HTML-escaped; never empty when written by the form.
  name: string;
  // Kcal and grams of whatever amount the user has in mind.
  calories: number;
  protein: number;
}

export interface GroceryShop {
  // "shop-{ms}-{r}".
  id: string;
  name: string;
  products: GroceryProduct[];
}

// Ids made up for entries without one are numbered by position; real ids hold a time.
const readProducts = listReader(
  (stored, index): GroceryProduct =>
    withFields(stored, {
      id: textIdOr(stored.id, `prod-${index}`),
      name: textOr(stored.name, ""),
      calories: numberOr(stored.calories, 0),
      protein: numberOr(stored.protein, 0),
    }),
);

export const groceriesRecord: RecordSpec<GroceryShop[]> = {
  defaultValue: () => [],
  read: listReader((stored, index) =>
    withFields(stored, {
      id: textIdOr(stored.id, `shop-${index}`),
      name: textOr(stored.name, ""),
      products: readProducts(stored.products),
    }),
  ),
};
