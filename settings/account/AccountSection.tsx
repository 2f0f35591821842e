import { useEffect, useRef, useState } from "react";
import { Check, Copy, UserRound } from "lucide-react";
import { showToast } from "../../core/notifications/messages";
import type { SettingsSectionProps } from "../../core/settingsHub/settingsSection";
import { useRecordValue } from "../../core/store/rootRecords";
import { unescapeHtml } from "../../core/store/escapeHtml";
import { Card } from "../../core/ui/Card";
import { readOrCreateUserId } from "../../core/identity/userIdOperations";
import { ParentalUnlockDialog } from "../privacy/ParentalUnlockDialog";
import { copyText } from "./copyText";
import { DeleteAccountDialog } from "./DeleteAccountDialog";
import { usePictureUrl } from "../../core/pictures/usePictureUrl";

const COPIED_MS = 2_000;

type DeleteStep = "none" | "parentalPassword" | "confirmation";

export function AccountSection({ onAccountDelete }: SettingsSectionProps) {
  const profile = useRecordValue("profile");
  const [userId] = useState(readOrCreateUserId);
  const [isCopied, setCopied] = useState(false);
  // While parental controls are on, deleting would wipe them too: the parental password comes first.
  const isParentalOn = useRecordValue("parentalControls").enabled === true;
  const [deleteStep, setDeleteStep] = useState<DeleteStep>("none");
  const copiedTimer = useRef<ReturnType<typeof setTimeout> | undefined>(undefined);
  useEffect(() => () => clearTimeout(copiedTimer.current), []);

  const copy = async () => {
    try {
      await copyText(userId);
      setCopied(true);
      clearTimeout(copiedTimer.current);
      copiedTimer.current = setTimeout(() => setCopied(false), COPIED_MS);
    } catch (error) {
      console.error("Failed to copy the user ID:", error);
      showToast("Could not copy the user ID.", "error");
    }
  };

  const picture = usePictureUrl(profile.profilePicture, "thumbnail") ?? null;

  return (
    <Card>
      <div className="mb-6 flex items-center gap-3">
        {picture ? (
          <img src={picture} alt="" className="h-12 w-12 rounded-full object-cover" draggable={false} />
        ) : (
          <span className="flex h-12 w-12 items-center justify-center rounded-full bg-sky-500/20 text-sky-400">
            <UserRound className="h-6 w-6" />
          </span>
        )}
        <h2 className="text-xl font-semibold">Account Information</h2>
      </div>
      <dl className="divide-y divide-gray-700/50">
        <div className="flex items-center justify-between gap-4 py-3">
          <dt className="text-gray-400">Username</dt>
          <dd className="min-w-0 truncate font-medium">{unescapeHtml(profile.name)}</dd>
        </div>
        <div className="flex items-center justify-between gap-4 py-3">
          <dt className="text-gray-400">User ID</dt>
          <dd className="flex items-center gap-2">
            <span data-testid="user-id" className="font-mono text-sm">
              {userId}
            </span>
            <button
              type="button"
              aria-label={isCopied ? "User ID copied" : "Copy User ID"}
              onClick={copy}
              className="rounded-md p-1.5 text-gray-400 transition-colors hover:bg-white/10 hover:text-white"
            >
              {isCopied ? <Check className="h-4 w-4 text-green-400" /> : <Copy className="h-4 w-4" />}
            </button>
          </dd>
        </div>
      </dl>
      {/* Until the data-management section exists, the delete flow is reached from here. */}
      <div className="mt-6 border-t border-gray-700/50 pt-4">
        <button
          type="button"
          onClick={() => setDeleteStep(isParentalOn ? "parentalPassword" : "confirmation")}
          className="rounded-lg bg-red-600 px-4 py-2 font-semibold text-white transition-colors hover:bg-red-500"
        >
          Delete Account
        </button>
      </div>
      <ParentalUnlockDialog
        isOpen={deleteStep === "parentalPassword"}
        // The dialog closes itself after a correct password too; the confirmation then stays.
        onClose={() => setDeleteStep((step) => (step === "parentalPassword" ? "none" : step))}
        onUnlocked={() => setDeleteStep("confirmation")}
      />
      <DeleteAccountDialog isOpen={deleteStep === "confirmation"} onClose={() => setDeleteStep("none")} onAccountDelete={onAccountDelete} />
    </Card>
  );
}
