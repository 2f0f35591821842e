import type { MealEntry } from "../../core/records/foodLog";
import type { HttpRequest, HttpResponse } from "../../core/platform";
import { buildSettings } from "../../core/buildSettings";
import { APP_NAME, APP_VERSION } from "../../core/shell/appInfo";

// Open Food Facts asks API users to name themselves and a contact.
export const OPEN_FOOD_FACTS_USER_AGENT = `${APP_NAME}/${APP_VERSION} (${buildSettings.supportEmail})`;

// The typed code is one path segment, whatever it holds: "../x" or "?" cannot
// reach another resource. (".json" follows, so the segment is never "." or "..".)
export function productUrl(base: string, code: string): string {
  return `${base.replace(/\/+$/, "")}/api/v0/product/${encodeURIComponent(code)}.json`;
}

const KJ_PER_KCAL = 4.184;

// Nutrient values as delivered; text numbers are read, anything else counts as missing.
function nutrient(value: unknown): number {
  if (typeof value === "number" && Number.isFinite(value)) return value;
  if (typeof value === "string" && value.trim() !== "" && Number.isFinite(Number(value))) return Number(value);
  return 0;
}

// The log entry for a product reply, or null when the reply names no product.
export function entryFromProduct(reply: unknown, code: string, mealType: string, now: number): MealEntry | null {
  if (typeof reply !== "object" || reply === null) return null;
  const { status, product } = reply as { status?: unknown; product?: unknown };
  if (status !== 1 || typeof product !== "object" || product === null) return null;
  const { product_name: productName, nutriments } = product as { product_name?: unknown; nutriments?: unknown };
  const values = (typeof nutriments === "object" && nutriments !== null ? nutriments : {}) as Record<string, unknown>;
  const kcal = nutrient(values["energy-kcal_100g"]);
  const calories = kcal !== 0 ? kcal : nutrient(values.energy_100g) / KJ_PER_KCAL;
  const name = typeof productName === "string" && productName !== "" ? productName : `EAN: ${code}`;
  return {
    id: now,
    name: `${name} (100g)`,
    calories: Math.round(calories),
    protein: nutrient(values.proteins_100g),
    carbs: nutrient(values.carbohydrates_100g),
    fat: nutrient(values.fat_100g),
    mealType,
    source: "OpenFoodFacts",
  };
}

export type BarcodeOutcome =
  | { kind: "found"; entry: MealEntry }
  | { kind: "notFound" }
  // Transport failure, an HTTP error or a reply that is not JSON.
  | { kind: "failed"; error: unknown };

export async function lookupBarcode(
  code: string,
  mealType: string,
  baseUrl: string,
  http: (request: HttpRequest) => Promise<HttpResponse>,
  now: () => number = Date.now,
): Promise<BarcodeOutcome> {
  let reply: unknown;
  try {
    const response = await http({
      method: "GET",
      url: productUrl(baseUrl, code),
      headers: { "User-Agent": OPEN_FOOD_FACTS_USER_AGENT },
    });
    if (response.status < 200 || response.status > 299) throw new Error(`HTTP status ${response.status}`);
    reply = JSON.parse(response.body);
  } catch (error) {
    return { kind: "failed", error };
  }
  const entry = entryFromProduct(reply, code, mealType, now());
  return entry ? { kind: "found", entry } : { kind: "notFound" };
}
