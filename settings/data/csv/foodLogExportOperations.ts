// Saves the food log as a CSV file; reads records only.
import { informed, refused, succeeded, type Outcome } from "../../../core/notifications/outcome";
import { platform } from "../../../core/platform";
import { todayKey } from "../../../core/store/dates";
import { rootRecord } from "../../../core/store/rootRecords";
import { countLoggedFoods, foodLogCsv } from "./foodLogCsv";

export const foodLogCsvFileName = (today: string) => `fenruda_food_log_${today}.csv`;

// Null when the user cancels the save dialog.
export async function exportFoodLogCsv(): Promise<Outcome | null> {
  const logData = rootRecord("logData").get();
  if (countLoggedFoods(logData) === 0) return informed("There is no logged food to export.");
  try {
    const saved = await platform().files.saveText({ suggestedName: foodLogCsvFileName(todayKey()), mimeType: "text/csv", text: foodLogCsv(logData) });
    return saved ? succeeded("Food log exported!") : null;
  } catch (error) {
    console.error("Failed to export the food log:", error);
    return refused(`Export failed: ${error instanceof Error ? error.message : String(error)}`);
  }
}
