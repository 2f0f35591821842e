import { useRecordValue } from "../../core/store/rootRecords";
import { AchievementsPanel } from "./AchievementsPanel";

// The "Achievements" section of the settings hub.
export function AchievementsSection() {
  return <AchievementsPanel achievements={useRecordValue("achievements")} />;
}
