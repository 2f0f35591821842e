import { useState } from "react";
import type { SettingsSectionProps } from "../../core/settingsHub/settingsSection";
import { AutomaticBackupsCard } from "./automatic/AutomaticBackupsCard";
import { FoodLogCsvButton } from "./csv/FoodLogCsvButton";
import { DangerZoneCard } from "./DangerZoneCard";
import { DataRow, ManageDataCard } from "./ManageDataCard";
import { SafetyCopiesCard } from "./SafetyCopiesCard";
import { useSectionWork } from "./useSectionWork";

export function DataManagementSection({ onAccountDelete }: SettingsSectionProps) {
  const work = useSectionWork();
  // Bumped when a new safety copy was taken, so the list reads the folder again.
  const [copiesVersion, setCopiesVersion] = useState(0);
  const copyTaken = () => setCopiesVersion((version) => version + 1);
  return (
    <div className="space-y-6">
      <ManageDataCard work={work} onImported={copyTaken}>
        <DataRow title="Food Log Spreadsheet" note="Export every logged food as a .csv file to open in a spreadsheet.">
          <FoodLogCsvButton className="shrink-0" />
        </DataRow>
      </ManageDataCard>
      <AutomaticBackupsCard />
      <SafetyCopiesCard work={work} version={copiesVersion} onRestored={copyTaken} />
      <DangerZoneCard onAccountDelete={onAccountDelete} />
    </div>
  );
}
