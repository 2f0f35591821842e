// What the groceries view shows: products ranked by protein per kilocalorie. Only the
// display changes; the stored shops keep their order.
import type { GroceryProduct, GroceryShop } from "../../core/records/groceries";

export type SortOrder = "ascending" | "descending";

export const THRESHOLD_MAX = 0.2;
export const THRESHOLD_STEP = 0.01;

// Grams of protein per kcal; a product without calories has none.
export function proteinRatio(product: Pick<GroceryProduct, "calories" | "protein">): number | undefined {
  return product.calories > 0 ? product.protein / product.calories : undefined;
}

export function ratioLabel(product: Pick<GroceryProduct, "calories" | "protein">): string {
  const ratio = proteinRatio(product);
  return ratio === undefined ? "N/A" : ratio.toFixed(3);
}

// A ratio a hair below the threshold only through binary fractions (0.3 g in 3 kcal is
// 0.0999…) still counts as reaching it.
const TOLERANCE = 1e-9;

const reaches = (product: GroceryProduct, threshold: number) => {
  const ratio = proteinRatio(product);
  return ratio !== undefined && ratio >= threshold - TOLERANCE;
};

// Products without a ratio rank below every product with one.
const rankOf = (product: GroceryProduct) => proteinRatio(product) ?? -1;

// The shops to show, each with its products filtered and sorted. With a threshold above 0,
// shops left without products are dropped; at 0 every shop stays, empty ones too.
export function shownShops(shops: readonly GroceryShop[], threshold: number, sort: SortOrder | null): GroceryShop[] {
  const shown: GroceryShop[] = [];
  for (const shop of shops) {
    let products = threshold > 0 ? shop.products.filter((product) => reaches(product, threshold)) : [...shop.products];
    if (sort !== null) {
      const sign = sort === "ascending" ? 1 : -1;
      products = products.sort((a, b) => sign * (rankOf(a) - rankOf(b)));
    }
    if (threshold > 0 && products.length === 0) continue;
    shown.push({ ...shop, products });
  }
  return shown;
}

// Pressing the active order turns sorting off; pressing the other one switches to it.
export function nextSortOrder(current: SortOrder | null, pressed: SortOrder): SortOrder | null {
  return current === pressed ? null : pressed;
}

// The slider's value with two decimals, free of the binary error a step can add.
export const thresholdLabel = (threshold: number) => threshold.toFixed(2);

// React keys that stay with their entry when the filter hides others: the id, and how
// often it came before (a restored record may hold one id twice).
export function stableKeys(entries: readonly { id: string }[]): string[] {
  const seen = new Map<string, number>();
  return entries.map(({ id }) => {
    const count = seen.get(id) ?? 0;
    seen.set(id, count + 1);
    return `${id}#${count}`;
  });
}
