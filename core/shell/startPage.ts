import { decodeRecord } from "../store/codec";
import { readItem } from "../store/kvStore";
import { FALLBACK_VIEW } from "./viewKeys";
import { defaultRecord } from "../records/schema";

export const SETUP_VIEW = "detailed_profile_setup";

type Fields = Record<string, unknown>;

// Null when nothing usable is stored (no text, or a stored JSON null).
function readStoredRecord(key: string): Fields | null {
  const text = readItem(key);
  if (!text) return null;
  const value = decodeRecord(text);
  if (value === null) return null;
  if (typeof value !== "object" || Array.isArray(value)) {
    throw new Error(`Stored value for "${key}" is not a record`);
  }
  return value as Fields;
}

function needsProfileSetup(profile: Fields): boolean {
  if (profile.hasCompletedOnboarding === true) return false;
  const hasName = typeof profile.name === "string" && profile.name !== "" && profile.name !== "User";
  const hasAge = Number(profile.age) > 0;
  return !hasName || !hasAge;
}

// Evaluated once when the shell is created. It reads the stored texts itself rather
// than the bound records, so a damaged value is reported here instead of hidden by a default.
export function chooseStartView(): string {
  try {
    const profile = readStoredRecord("profile") ?? defaultRecord("profile");
    if (needsProfileSetup(profile)) return SETUP_VIEW;
  } catch (error) {
    console.error("Failed to parse profile for onboarding check:", error);
  }
  try {
    const startPage = readStoredRecord("appPreferences")?.startPage;
    return typeof startPage === "string" && startPage !== "" ? startPage : FALLBACK_VIEW;
  } catch (error) {
    console.error("Failed to parse app preferences:", error);
    return FALLBACK_VIEW;
  }
}
