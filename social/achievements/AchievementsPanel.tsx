import { useId, useState } from "react";
import { Trophy } from "lucide-react";
import type { Achievement } from "../../core/records/achievements";
import { Card } from "../../core/ui/Card";
import { achievementDefinitions, achievementIds, type AchievementDefinition } from "./achievementDefinitions";
import { shortUnlockDate } from "./achievementDates";
import { AchievementDialog, type ShownAchievement } from "./AchievementDialog";

// The unlock moment of each stored id; should a list edited by hand hold an id twice,
// the first (earliest) unlock counts.
function unlockDates(achievements: readonly Achievement[]): Map<string, string> {
  const dates = new Map<string, string>();
  for (const { id, date } of achievements) if (!dates.has(id)) dates.set(id, date);
  return dates;
}

interface TileProps {
  definition: AchievementDefinition;
  // Absent while locked.
  date?: string;
  onOpen: () => void;
}

function AchievementTile({ definition, date, onOpen }: TileProps) {
  const tooltipId = useId();
  const isUnlocked = date !== undefined;
  const face = (
    <>
      <span
        className={`flex h-10 w-10 shrink-0 items-center justify-center rounded-full ${
          isUnlocked ? "bg-linear-to-br from-yellow-400 to-orange-500 p-1" : "border-2 border-gray-600"
        }`}
      >
        <span className={`flex h-full w-full items-center justify-center rounded-full ${isUnlocked ? "bg-gray-900" : ""}`}>
          <Trophy aria-hidden="true" className={`h-4 w-4 ${isUnlocked ? "text-yellow-200" : "text-gray-500"}`} />
        </span>
      </span>
      <span className={`text-[0.7rem] leading-tight ${isUnlocked ? "font-bold text-gray-100" : "text-gray-400"}`}>{definition.name}</span>
      {isUnlocked && <span className="text-[0.65rem] leading-none text-gray-400">{shortUnlockDate(date)}</span>}
    </>
  );
  // Square, yet a name that needs a third line makes the row taller rather than spill.
  const faceClasses = "flex aspect-square w-full flex-col items-center justify-center gap-1 rounded-xl border p-1.5 text-center";
  return (
    <li className="group relative" data-unlocked={isUnlocked || undefined}>
      {isUnlocked ? (
        <button
          type="button"
          onClick={onOpen}
          aria-describedby={tooltipId}
          className={`${faceClasses} border-yellow-500/40 bg-gray-800/80 transition-transform hover:-translate-y-1 focus-visible:-translate-y-1`}
        >
          {face}
        </button>
      ) : (
        <div tabIndex={0} aria-describedby={tooltipId} className={`${faceClasses} border-gray-700 bg-gray-800/40 opacity-50 grayscale`}>
          {face}
        </div>
      )}
      <span
        role="tooltip"
        id={tooltipId}
        className="pointer-events-none absolute bottom-full left-1/2 z-10 mb-2 w-40 -translate-x-1/2 rounded-lg bg-gray-950 px-2 py-1.5 text-center text-xs text-gray-100 opacity-0 shadow-lg transition-opacity group-focus-within:opacity-100 group-hover:opacity-100"
      >
        {definition.description}
      </span>
    </li>
  );
}

// The badge grid: every badge in table order, unlocked ones with their date.
export function AchievementsPanel({ achievements }: { achievements: readonly Achievement[] }) {
  const dates = unlockDates(achievements);
  const [opened, setOpened] = useState<ShownAchievement | null>(null);
  return (
    <Card>
      <h3 className="mb-4 text-lg font-semibold">Achievements</h3>
      <ul aria-label="Badges" className="grid grid-cols-2 gap-3 md:grid-cols-3 lg:grid-cols-4 xl:grid-cols-5">
        {achievementIds.map((id) => {
          const definition = achievementDefinitions[id];
          const date = dates.get(id);
          return <AchievementTile key={id} definition={definition} date={date} onOpen={() => date !== undefined && setOpened({ ...definition, date })} />;
        })}
      </ul>
      <AchievementDialog achievement={opened} onClose={() => setOpened(null)} />
    </Card>
  );
}
