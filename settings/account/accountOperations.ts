// The account's own write: deleting everything stored.
import { refused, type Outcome } from "../../core/notifications/outcome";
import { clearAllData } from "../../core/store/clearAllData";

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
