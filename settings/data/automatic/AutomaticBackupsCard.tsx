import { useEffect, useState } from "react";
import { FolderOpen, History } from "lucide-react";
import { showToast } from "../../../core/notifications/messages";
import { platform } from "../../../core/platform";
import { Card } from "../../../core/ui/Card";
import { onAutomaticBackupWritten } from "./automaticBackupOperations";
import { automaticBackupDay, DAILY_COPIES, WEEKLY_COPIES } from "./backupRotation";

export const NO_BACKUP_YET = "No automatic backup yet.";
export const DESKTOP_ONLY_NOTE = "Automatic backups are made only by the desktop app.";

// When the newest automatic copy was written, in the reader's own locale.
export const writtenAt = (moment: number, locale?: string) =>
  new Date(moment).toLocaleString(locale, { dateStyle: "medium", timeStyle: "short" });

const messageOf = (error: unknown) => (error instanceof Error ? error.message : String(error));

type LastCopy = { state: "loading" } | { state: "none" } | { state: "written"; at: number } | { state: "unreadable"; message: string };

function useLastAutomaticCopy(isDurable: boolean): LastCopy {
  const [last, setLast] = useState<LastCopy>({ state: "loading" });
  useEffect(() => {
    if (!isDurable) return;
    let isCurrent = true;
    const read = () => {
      platform()
        .backups.list()
        .then((files) => {
          // The list is newest first.
          const newest = files.find((file) => automaticBackupDay(file.name) !== null);
          if (isCurrent) setLast(newest ? { state: "written", at: newest.modifiedAt } : { state: "none" });
        })
        .catch((error) => {
          console.error("Failed to list the backups:", error);
          if (isCurrent) setLast({ state: "unreadable", message: messageOf(error) });
        });
    };
    read();
    const stop = onAutomaticBackupWritten(read);
    return () => {
      isCurrent = false;
      stop();
    };
  }, [isDurable]);
  return last;
}

export function AutomaticBackupsCard() {
  const isDurable = platform().backups.durable;
  const last = useLastAutomaticCopy(isDurable);

  const openFolder = async () => {
    try {
      await platform().backups.openFolder();
    } catch (error) {
      console.error("Failed to open the backup folder:", error);
      showToast(`Could not open the backup folder: ${messageOf(error)}`, "error");
    }
  };

  return (
    <Card role="region" aria-labelledby="automatic-backups-title">
      <h2 id="automatic-backups-title" className="flex items-center gap-2 text-xl font-semibold">
        <History aria-hidden="true" className="h-5 w-5 text-blue-400" />
        Automatic Backups
      </h2>
      <p className="mt-1 text-sm text-gray-400">
        A copy of your data is saved every day; the last {DAILY_COPIES} daily and {WEEKLY_COPIES} weekly copies are kept.
      </p>
      {isDurable ? (
        <div className="mt-4 flex flex-wrap items-center justify-between gap-3">
          <p className="text-sm" data-testid="last-automatic-backup">
            {last.state === "written" && <>Last backup: {writtenAt(last.at)}</>}
            {last.state === "none" && NO_BACKUP_YET}
            {last.state === "unreadable" && <span className="text-red-400">Could not read the backup folder: {last.message}</span>}
          </p>
          <button
            type="button"
            onClick={openFolder}
            className="flex items-center gap-2 rounded-lg bg-gray-700 px-4 py-2 font-semibold text-white transition-colors hover:bg-gray-600"
          >
            <FolderOpen className="h-4 w-4" aria-hidden="true" />
            Open Folder
          </button>
        </div>
      ) : (
        <p className="mt-4 text-sm text-amber-300">{DESKTOP_ONLY_NOTE}</p>
      )}
    </Card>
  );
}
