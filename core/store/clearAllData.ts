import { clearStore } from "./kvStore";
import { discardPendingWrites } from "./writeScheduler";

// Removes every key, also ones no record lists, then starts the document afresh.
export async function clearAllData(reload: () => void = () => window.location.reload()): Promise<void> {
  discardPendingWrites();
  await clearStore();
  reload();
}
