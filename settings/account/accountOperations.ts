// The account's own writes: the installation's id, and deleting everything stored.
import { refused, type Outcome } from "../../core/notifications/outcome";
import { clearAllData } from "../../core/store/clearAllData";
import { readItem, writeItem } from "../../core/store/kvStore";
import { randomUuidV4, USER_ID_KEY, userIdOf } from "./userId";

// Created on first need and never changed afterwards.
export function readOrCreateUserId(makeUuid: () => string = randomUuidV4): string {
  const existing = readItem(USER_ID_KEY);
  if (existing) return existing;
  const id = userIdOf(makeUuid());
  writeItem(USER_ID_KEY, id).catch((error: unknown) => console.error("Failed to store the user ID:", error));
  return id;
}

// Removes every stored key and restarts the document as on first use; only a failure
// has anything to tell, since a success reloads the page.
export async function deleteAccount(reload?: () => void): Promise<Outcome | null> {
  try {
    await clearAllData(reload);
    return null;
  } catch (error) {
    console.error("Failed to delete account data:", error);
    return refused("Failed to delete account data.");
  }
}
