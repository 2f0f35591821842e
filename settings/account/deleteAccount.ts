import { showToast } from "../../core/notifications/messages";
import { clearAllData } from "../../core/store/clearAllData";

// Removes every stored key and restarts the document as on first use.
export function deleteAccount(): void {
  clearAllData().catch((error: unknown) => {
    console.error("Failed to delete account data:", error);
    showToast("Failed to delete account data.", "error");
  });
}
