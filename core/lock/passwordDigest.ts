import { buildSettings } from "../buildSettings";
import { createPasswordDigest, matchesPasswordDigest } from "./passwordHashing";

// The digest stored for both the application and the parental password.
export function passwordDigest(password: string): Promise<string> {
  return createPasswordDigest(password, buildSettings.passwordPepper);
}

export function verifyPassword(password: string, stored: string | null | undefined): Promise<boolean> {
  return matchesPasswordDigest(password, stored, buildSettings.passwordPepper);
}

// Whether a password of this kind has been set at all (the digest may still be unusable).
export function hasDigest(stored: string | null | undefined): stored is string {
  return typeof stored === "string" && stored !== "";
}
