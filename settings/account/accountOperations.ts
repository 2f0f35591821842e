// The account's own write: deleting everything stored.
import { KEY_PROVIDERS } from "../../ai/keys/keyProviders";
import { refreshKeyStatus } from "../../ai/keys/credentialStore";
import { platform } from "../../core/platform";
import { refused, type Outcome } from "../../core/notifications/outcome";
import { clearAllData } from "../../core/store/clearAllData";

export type Confirm = (message: string) => boolean;

const confirmInWindow: Confirm = (message) => window.confirm(message);

// The AI keys live in the system's credential store, not with the records, so they are
// removed on their own. The cause when that failed (a locked keyring), else null.
async function removeApiKeys(): Promise<string | null> {
  try {
    for (const provider of KEY_PROVIDERS) await platform().secrets.set(provider, "");
    return null;
  } catch (error) {
    return error instanceof Error ? error.message : String(error);
  } finally {
    await refreshKeyStatus();
  }
}

// Removes the AI keys and every stored key, then restarts the document as on first use;
// only a failure has anything to tell, since a success reloads the page. Keys that could
// not be removed are named, and the rest is deleted only if the person still wants it.
export async function deleteAccount(reload?: () => void, confirm: Confirm = confirmInWindow): Promise<Outcome | null> {
  const keyFailure = await removeApiKeys();
  if (
    keyFailure !== null &&
    !confirm(
      `Your AI keys could not be removed from the system keyring (${keyFailure}). Delete all other data anyway? The keys then stay in the keyring until you remove them there.`,
    )
  ) {
    return refused("Nothing was deleted: unlock the system keyring and try again.");
  }
  try {
    await clearAllData(reload);
    return null;
  } catch (error) {
    console.error("Failed to delete account data:", error);
    return refused("Failed to delete account data.");
  }
}
