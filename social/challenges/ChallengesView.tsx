import { useMemo } from "react";
import type { ViewProps } from "../../core/shell/viewProps";
import { viewTitle } from "../../core/shell/viewTitle";
import { useRecordValue } from "../../core/store/rootRecords";
import { budgetFigures } from "../../nutrition/budget/budgetProgress";
import { ChallengeCard } from "./ChallengeCard";
import { challengeDefinitions } from "./challengeDefinitions";
import { challengeProgress, type ChallengeProgress } from "./challengeProgress";
import { isRunning } from "./challengeTransforms";
import { useChallengeRecords } from "./useChallengeRecords";
import { useTodayKey } from "./useTodayKey";

// Progress counts from the real today, not from the day chosen in the day navigator.
export function ChallengesView({ viewKey }: ViewProps) {
  const challenges = useRecordValue("challenges");
  const records = useChallengeRecords();
  const today = useTodayKey();

  const progress = useMemo(() => {
    const byId: Record<string, ChallengeProgress | null> = {};
    for (const definition of challengeDefinitions) {
      const entry = challenges[definition.id];
      byId[definition.id] = isRunning(entry) ? challengeProgress(definition, entry, records, today) : null;
    }
    return byId;
  }, [challenges, records, today]);

  const { monthly } = budgetFigures(records.budgetSettings);
  return (
    <section aria-label={viewTitle(viewKey)} data-view={viewKey} className="flex flex-col gap-6">
      {/* The layout shows the same title on wide windows. */}
      <h2 className="text-3xl font-bold md:sr-only">Challenges</h2>
      <div className="grid gap-6 md:grid-cols-2 2xl:grid-cols-3">
        {challengeDefinitions.map((definition) => (
          <ChallengeCard
            key={definition.id}
            definition={definition}
            entry={challenges[definition.id]}
            progress={progress[definition.id]}
            today={today}
            monthlyBudget={monthly}
          />
        ))}
      </div>
    </section>
  );
}
