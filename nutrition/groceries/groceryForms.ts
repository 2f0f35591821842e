// The shop and product forms: texts as typed in, stored fields (or a refusal) out.
import { parseTypedNumber, refusalOf, type NumberRange } from "../../core/numbers/typedNumber";
import type { GroceryProduct } from "../../core/records/groceries";
import { escapeHtml, unescapeHtml } from "../../core/store/escapeHtml";

export const SHOP_NAME_REQUIRED = "Shop name cannot be empty.";
export const PRODUCT_FIELDS_REQUIRED = "Product name, calories, and protein are required.";
export const CORRECT_FIGURES = "Please correct the figures marked in red.";

// An empty field is not refused beside it: the save names every missing field at once.
export const CALORIES_RANGE: NumberRange = { min: 0, max: 100_000, label: "kcal", allowEmpty: true };
export const PROTEIN_RANGE: NumberRange = { min: 0, max: 10_000, label: "grams", allowEmpty: true };

export interface ProductDraft {
  name: string;
  calories: string;
  protein: string;
}

export type ProductFields = Omit<GroceryProduct, "id">;

export type FormResult<T> = { ok: true; value: T } | { ok: false; message: string };

// Names are stored trimmed and escaped once; the forms hold them as typed.
export const storedName = (typed: string): string => escapeHtml(typed.trim());

export function shopNameFrom(typed: string): FormResult<string> {
  const name = storedName(typed);
  return name === "" ? { ok: false, message: SHOP_NAME_REQUIRED } : { ok: true, value: name };
}

export const emptyProductDraft = (): ProductDraft => ({ name: "", calories: "", protein: "" });

export function draftFromProduct(product: GroceryProduct): ProductDraft {
  return { name: unescapeHtml(product.name), calories: String(product.calories), protein: String(product.protein) };
}

export function hasRefusedFigure(draft: ProductDraft): boolean {
  return (
    refusalOf(parseTypedNumber(draft.calories, CALORIES_RANGE), CALORIES_RANGE) !== undefined ||
    refusalOf(parseTypedNumber(draft.protein, PROTEIN_RANGE), PROTEIN_RANGE) !== undefined
  );
}

// 0 is a figure like any other; only an empty field counts as missing.
export function productFieldsFrom(draft: ProductDraft): FormResult<ProductFields> {
  const name = storedName(draft.name);
  const calories = parseTypedNumber(draft.calories, CALORIES_RANGE);
  const protein = parseTypedNumber(draft.protein, PROTEIN_RANGE);
  const isMissing = (parsed: typeof calories) => !parsed.ok && parsed.reason === "empty";
  if (name === "" || isMissing(calories) || isMissing(protein)) return { ok: false, message: PRODUCT_FIELDS_REQUIRED };
  if (!calories.ok || !protein.ok) return { ok: false, message: CORRECT_FIGURES };
  return { ok: true, value: { name, calories: calories.value, protein: protein.value } };
}
