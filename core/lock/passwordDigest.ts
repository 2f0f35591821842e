import { buildSettings } from "../buildSettings";
import { createPasswordDigest, matchesPasswordDigest } from "./passwordHashing";

// The digest stored for both the application and the parental password; without a count,
// the current default (the real one in the app).
export function passwordDigest(password: string, iterations?: number): Promise<string> {
  return createPasswordDigest(password, buildSettings.passwordPepper, iterations);
}

export function verifyPassword(password: string, stored: string | null | undefined): Promise<boolean> {
  return matchesPasswordDigest(password, stored, buildSettings.passwordPepper);
}

// Whether a password of this kind has been set at all (the digest may still be unusable).
export function hasDigest(stored: string | null | undefined): stored is string {
  return typeof stored === "string" && stored !== "";
}
