import type { ReactNode } from "react";
import { Download, Upload } from "lucide-react";
import { Card } from "../../core/ui/Card";
import { copyBackupForCloud, exportBackup, importBackup, type CloudService } from "./backup/backupOperations";
import { BusyButton } from "./BusyButton";
import { confirmInWindow } from "./confirmInWindow";
import { DropboxMark, GoogleDriveMark } from "./ServiceMarks";
import type { SectionWork } from "./useSectionWork";

export function DataRow({ title, note, children }: { title: string; note: string; children: ReactNode }) {
  return (
    <div className="flex flex-col gap-3 py-4 sm:flex-row sm:items-center sm:justify-between">
      <div className="min-w-0">
        <h3 className="font-semibold">{title}</h3>
        <p className="text-sm text-gray-400">{note}</p>
      </div>
      {children}
    </div>
  );
}

const CLOUD_BUTTONS: Array<{ service: CloudService; label: string; Mark: () => ReactNode }> = [
  { service: "dropbox", label: "Open Dropbox", Mark: DropboxMark },
  { service: "googleDrive", label: "Open Google Drive", Mark: GoogleDriveMark },
];

export interface ManageDataCardProps {
  work: SectionWork;
  // Called after an import wrote a new safety copy.
  onImported: () => void;
  // Extra rows (the food-log CSV) below the export.
  children?: ReactNode;
}

export function ManageDataCard({ work, onImported, children }: ManageDataCardProps) {
  const { running, run } = work;
  const isAnyRunning = running !== null;

  const startImport = async () => {
    const outcome = await run("import", () => importBackup(confirmInWindow));
    if (outcome?.type === "success") onImported();
  };

  return (
    <Card>
      <h2 className="mb-2 text-xl font-semibold">Manage Your Data</h2>
      <div className="divide-y divide-gray-700/50">
        <DataRow title="Import Data" note="Import a previously exported backup (.json file). This will overwrite existing data.">
          <BusyButton
            onClick={startImport}
            isBusy={running === "import"}
            disabled={isAnyRunning}
            icon={<Upload aria-hidden="true" className="h-4 w-4" />}
            className="bg-teal-600 text-white hover:bg-teal-500"
          >
            Import
          </BusyButton>
        </DataRow>
        <DataRow title="Export Data" note="Export all your data (logs, plans, custom foods, etc.) to a single .json file as a backup.">
          <BusyButton
            onClick={() => void run("export", () => exportBackup())}
            isBusy={running === "export"}
            disabled={isAnyRunning}
            icon={<Download aria-hidden="true" className="h-4 w-4" />}
            className="bg-blue-600 text-white hover:bg-blue-500"
          >
            Export
          </BusyButton>
        </DataRow>
        {children}
      </div>
      <div className="mt-4 rounded-xl border border-gray-700/50 bg-gray-900/40 p-4">
        <h3 className="font-semibold">Cloud Backup</h3>
        <p className="mt-1 text-sm text-gray-400">
          Back up your data by copying it to the clipboard. The cloud service will open in a new tab, where you can paste your data into a new
          file to save it.
        </p>
        <div className="mt-4 flex flex-wrap gap-3">
          {CLOUD_BUTTONS.map(({ service, label, Mark }) => (
            <BusyButton
              key={service}
              onClick={() => void run(service, () => copyBackupForCloud(service))}
              isBusy={running === service}
              disabled={isAnyRunning}
              icon={<Mark />}
              className="bg-gray-700 text-gray-100 hover:bg-gray-600"
            >
              {label}
            </BusyButton>
          ))}
        </div>
        <p className="mt-3 text-xs text-gray-500">This feature allows you to manually back up your data by pasting it into your personal cloud storage.</p>
      </div>
    </Card>
  );
}
