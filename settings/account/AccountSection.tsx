import { useEffect, useRef, useState } from "react";
import { Check, Copy, UserRound } from "lucide-react";
import { showToast } from "../../core/notifications/messages";
import { useRecordValue } from "../../core/store/rootRecords";
import { unescapeHtml } from "../../core/store/escapeHtml";
import { Card } from "../../core/ui/Card";
import { readOrCreateUserId } from "../../core/identity/userIdOperations";
import { copyText } from "../../core/ui/copyText";
import { usePictureUrl } from "../../core/pictures/usePictureUrl";

const COPIED_MS = 2_000;

export function AccountSection() {
  const profile = useRecordValue("profile");
  const [userId] = useState(readOrCreateUserId);
  const [isCopied, setCopied] = useState(false);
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
    </Card>
  );
}
