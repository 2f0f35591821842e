// The food log's ways in; each adds through the day-log operations and says how it went
// (naming the entry as the user reads it: stored names are escaped).
import { newEntryId } from "../../core/dayLog/logData";
import { addMeal } from "../../core/dayLog/mealOperations";
import { refused, succeeded, type Outcome } from "../../core/notifications/outcome";
import { platform } from "../../core/platform";
import { unescapeHtml } from "../../core/store/escapeHtml";
import type { CatalogueItem } from "../catalogue/catalogueItem";
import { parseGrams, weighedEntry } from "../catalogue/weighedEntry";
import { completeEntry, hasOnlyFiniteFigures, type IncomingEntry } from "./addEntry";
import { lookupBarcode } from "./barcodeLookup";

// Every entry that does not come from a weighed search result.
export function logEntry(day: string, incoming: IncomingEntry, mealType: string): Outcome {
  if (!hasOnlyFiniteFigures(incoming)) return refused("Please enter valid numbers.");
  const entry = completeEntry(incoming, mealType);
  addMeal(day, entry);
  return succeeded(`${unescapeHtml(entry.name)} added!`);
}

export function logWeighed(day: string, item: CatalogueItem, gramsText: string, mealType: string): Outcome {
  const grams = parseGrams(gramsText);
  if (grams === null) return refused("Please enter a valid amount in grams.");
  const entry = weighedEntry(item, grams, mealType, newEntryId());
  addMeal(day, entry);
  return succeeded(`${unescapeHtml(entry.name)} added!`);
}

export const NO_BARCODE = refused("Please enter an EAN code.");

export const isBlankBarcode = (code: string) => code.trim() === "";

// Logs the product for the day and meal type given, whatever is selected by the time
// the reply arrives.
export async function logBarcode(day: string, code: string, mealType: string, baseUrl: string): Promise<Outcome> {
  const trimmed = code.trim();
  if (trimmed === "") return NO_BARCODE;
  const result = await lookupBarcode(trimmed, mealType, baseUrl, (request) => platform().http(request));
  if (result.kind === "found") return logEntry(day, result.entry, mealType);
  if (result.kind === "notFound") return refused("Product not found with that EAN code.");
  console.error("Failed to fetch the product:", result.error);
  return refused("An error occurred while fetching the product.");
}
