import { useEffect, useState } from "react";
import { ArchiveRestore } from "lucide-react";
import { platform, type BackupFileInfo } from "../../core/platform";
import { Card } from "../../core/ui/Card";
import { listSafetyCopies, restoreSafetyCopy } from "./backup/backupOperations";
import { backupSizeText, SAFETY_COPIES_KEPT } from "./backup/safetyCopies";
import { BusyButton } from "./BusyButton";
import { confirmInWindow } from "./confirmInWindow";
import type { SectionWork } from "./useSectionWork";

export const NO_SAFETY_COPY = "No copy yet: one is taken before each import.";
export const SESSION_ONLY_NOTE = "In the browser these copies last only until the page is closed.";

const messageOf = (error: unknown) => (error instanceof Error ? error.message : String(error));

// The moment a copy was taken, in the reader's own locale.
export const takenAt = (moment: number, locale?: string) => new Date(moment).toLocaleString(locale, { dateStyle: "medium", timeStyle: "medium" });

type Copies = { state: "loading" } | { state: "listed"; files: BackupFileInfo[] } | { state: "unreadable"; message: string };

// Read again whenever `version` changes (after an import or a restore took a copy).
function useSafetyCopies(version: number): Copies {
  const [copies, setCopies] = useState<Copies>({ state: "loading" });
  useEffect(() => {
    let isCurrent = true;
    listSafetyCopies().then(
      (files) => isCurrent && setCopies({ state: "listed", files }),
      (error: unknown) => {
        console.error("Failed to list the copies taken before an import:", error);
        if (isCurrent) setCopies({ state: "unreadable", message: messageOf(error) });
      },
    );
    return () => {
      isCurrent = false;
    };
  }, [version]);
  return copies;
}

export interface SafetyCopiesCardProps {
  work: SectionWork;
  version: number;
  onRestored: () => void;
}

export function SafetyCopiesCard({ work, version, onRestored }: SafetyCopiesCardProps) {
  const copies = useSafetyCopies(version);
  const { running, run } = work;

  const restore = async (name: string) => {
    const outcome = await run(`restore:${name}`, () => restoreSafetyCopy(name, confirmInWindow));
    if (outcome?.type === "success") onRestored();
  };

  return (
    <Card>
      <h2 className="flex items-center gap-2 text-xl font-semibold">
        <ArchiveRestore aria-hidden="true" className="h-5 w-5 text-teal-400" />
        Copies Before Import
      </h2>
      <p className="mt-1 text-sm text-gray-400">
        Before an import or a restore replaces your data, a copy of it is kept here. The last {SAFETY_COPIES_KEPT} copies are kept.
      </p>
      {!platform().backups.durable && <p className="mt-1 text-sm text-gray-400">{SESSION_ONLY_NOTE}</p>}
      {copies.state === "loading" ? null : copies.state === "unreadable" ? (
        <p className="mt-4 text-sm text-red-400">Could not list the copies: {copies.message}</p>
      ) : copies.files.length === 0 ? (
        <p className="mt-4 text-sm text-gray-400">{NO_SAFETY_COPY}</p>
      ) : (
        <ul aria-label="Copies before import" className="mt-4 divide-y divide-gray-700/50">
          {copies.files.map((file) => (
            <li key={file.name} className="flex items-center justify-between gap-4 py-3">
              <div className="min-w-0">
                <p className="font-medium">{takenAt(file.modifiedAt)}</p>
                <p className="text-sm text-gray-400">{backupSizeText(file.bytes)}</p>
              </div>
              <BusyButton
                onClick={() => void restore(file.name)}
                isBusy={running === `restore:${file.name}`}
                disabled={running !== null}
                className="bg-gray-700 text-gray-100 hover:bg-gray-600"
              >
                Restore
              </BusyButton>
            </li>
          ))}
        </ul>
      )}
    </Card>
  );
}
