import { FileSpreadsheet } from "lucide-react";
import { useState } from "react";
import { showOutcome } from "../../../core/notifications/outcome";
import { exportFoodLogCsv } from "./foodLogExportOperations";

// Saves every logged food as a spreadsheet file; one save dialog at a time.
export function FoodLogCsvButton({ className = "" }: { className?: string }) {
  const [isSaving, setSaving] = useState(false);
  const exportLog = async () => {
    setSaving(true);
    try {
      const outcome = await exportFoodLogCsv();
      if (outcome) showOutcome(outcome);
    } finally {
      setSaving(false);
    }
  };
  return (
    <button
      type="button"
      disabled={isSaving}
      onClick={exportLog}
      className={`flex items-center justify-center gap-2 rounded-lg bg-gray-700 px-4 py-2 font-semibold text-white transition-colors hover:bg-gray-600 disabled:opacity-50 ${className}`}
    >
      <FileSpreadsheet aria-hidden="true" className="h-5 w-5" />
      Export food log (CSV)
    </button>
  );
}
