import { hasDigest, verifyPassword } from "./passwordDigest";

export const MIN_PASSWORD_LENGTH = 4;

export interface PasswordChange {
  storedHash: string | null | undefined;
  current: string;
  next: string;
  confirm: string;
}

// The first reason to refuse a new password, in the order the user is told; null when it may be stored.
export async function passwordChangeProblem({ storedHash, current, next, confirm }: PasswordChange): Promise<string | null> {
  if (hasDigest(storedHash) && !(await verifyPassword(current, storedHash))) return "Current password is incorrect.";
  if (next.length < MIN_PASSWORD_LENGTH) return "New password must be at least 4 characters long.";
  if (next !== confirm) return "New passwords do not match.";
  return null;
}
