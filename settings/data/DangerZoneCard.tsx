import { useState } from "react";
import { useRecordValue } from "../../core/store/rootRecords";
import { Card } from "../../core/ui/Card";
import { DeleteAccountDialog } from "../account/DeleteAccountDialog";
import { ParentalUnlockDialog } from "../privacy/ParentalUnlockDialog";

type DeleteStep = "none" | "parentalPassword" | "confirmation";

export function DangerZoneCard({ onAccountDelete }: { onAccountDelete: () => void }) {
  // Deleting would wipe the parental controls too: their password comes first.
  const isParentalOn = useRecordValue("parentalControls").enabled === true;
  const [step, setStep] = useState<DeleteStep>("none");
  return (
    <Card className="border-red-500/40">
      <h2 className="text-xl font-semibold text-red-400">Danger Zone</h2>
      <p className="mt-2 text-sm text-gray-300">Permanently delete your account and all data from this browser. This action cannot be undone.</p>
      <button
        type="button"
        onClick={() => setStep(isParentalOn ? "parentalPassword" : "confirmation")}
        className="mt-4 rounded-lg bg-red-600 px-4 py-2 font-semibold text-white transition-colors hover:bg-red-500"
      >
        Delete Account
      </button>
      <ParentalUnlockDialog
        isOpen={step === "parentalPassword"}
        // The dialog closes itself after a correct password too; the confirmation then stays.
        onClose={() => setStep((current) => (current === "parentalPassword" ? "none" : current))}
        onUnlocked={() => setStep("confirmation")}
      />
      <DeleteAccountDialog isOpen={step === "confirmation"} onClose={() => setStep("none")} onAccountDelete={onAccountDelete} />
    </Card>
  );
}
