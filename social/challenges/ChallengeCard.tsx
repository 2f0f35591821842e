import { useId } from "react";
import { CalendarCheck, CircleCheck, Dumbbell, Salad, Trophy, Wallet, type LucideIcon } from "lucide-react";
import { showOutcome } from "../../core/notifications/outcome";
import type { ChallengeEntry } from "../../core/records/achievements";
import { formatDate, NUMERIC_DATE, parseDayKey } from "../../core/store/dates";
import { Card } from "../../core/ui/Card";
import { formatEuros } from "../../nutrition/budget/money";
import type { ChallengeDefinition, ChallengeType } from "./challengeDefinitions";
import { cancelChallenge, checkInChallenge, startChallenge, startChallengeAgain } from "./challengeOperations";
import { dayNumberOf, type ChallengeProgress } from "./challengeProgress";
import { isRunning } from "./challengeTransforms";

const typeIcons: Record<ChallengeType, LucideIcon> = { diet: Salad, activity: Dumbbell, consistency: CalendarCheck, finance: Wallet };

const shortDay = (day: string) => formatDate(parseDayKey(day), undefined, NUMERIC_DATE);

function completedText(completedAt: readonly string[]): string | null {
  const moment = Date.parse(completedAt.at(-1) ?? "");
  if (!Number.isFinite(moment)) return null;
  const times = completedAt.length > 1 ? ` (${completedAt.length} times)` : "";
  return `Completed on ${formatDate(new Date(moment), undefined, NUMERIC_DATE)}${times}`;
}

function missText(definition: ChallengeDefinition, entry: ChallengeEntry, progress: ChallengeProgress): string {
  const day = progress.missedDay ?? entry.startDate;
  const when = `day ${dayNumberOf(entry, day)} (${shortDay(day)})`;
  if (progress.missReason !== "over") return `Missed ${when}.`;
  return definition.id === "budget_master_1_month" ? `Over your monthly budget on ${when}.` : `Over your sugar goal on ${when}.`;
}

const buttonBase = "rounded-lg px-4 py-2 text-sm font-semibold text-white transition-colors";
const startStyle = `${buttonBase} bg-teal-500 hover:bg-teal-400`;
const cancelStyle = `${buttonBase} bg-red-500 hover:bg-red-400`;

function ProgressBar({ name, progress, duration }: { name: string; progress: ChallengeProgress; duration: number }) {
  const label = `Day ${progress.metDays} of ${duration}`;
  const fill = progress.status === "failed" ? "bg-red-500/70" : progress.status === "completed" ? "bg-green-500" : "bg-gradient-to-r from-teal-400 to-blue-500";
  return (
    <div className="flex flex-col gap-1">
      <p className="text-sm font-medium text-gray-200" aria-hidden="true">
        {label}
      </p>
      <div
        role="progressbar"
        aria-label={`${name} progress`}
        aria-valuemin={0}
        aria-valuemax={duration}
        aria-valuenow={progress.metDays}
        aria-valuetext={label}
        className="h-2.5 w-full overflow-hidden rounded-full bg-gray-700"
      >
        <div className={`h-full rounded-full ${fill}`} style={{ width: `${(100 * progress.metDays) / duration}%` }} />
      </div>
    </div>
  );
}

export interface ChallengeCardProps {
  definition: ChallengeDefinition;
  entry: ChallengeEntry | undefined;
  // Worked out for a running challenge only.
  progress: ChallengeProgress | null;
  today: string;
  monthlyBudget: number;
}

export function ChallengeCard({ definition, entry, progress, today, monthlyBudget }: ChallengeCardProps) {
  const headingId = useId();
  const Icon = typeIcons[definition.type];
  const running = isRunning(entry) && progress !== null;
  const failed = running && progress.status === "failed";
  const completed = entry?.completedAt?.length ? completedText(entry.completedAt) : null;
  const canCheckIn = running && !failed && definition.id === "mindful_eating_3" && progress.dayOfRun > 0;
  const checkedIn = entry?.checkIns?.includes(today) ?? false;

  return (
    <Card role="region" aria-labelledby={headingId} className="flex flex-col gap-4">
      <div className="flex items-start gap-3">
        <span className="rounded-xl bg-teal-500/15 p-2 text-teal-300">
          <Icon aria-hidden="true" className="h-6 w-6" />
        </span>
        <div className="min-w-0">
          <h3 id={headingId} className="text-lg font-semibold">
            {definition.name}
          </h3>
          <p className="text-sm text-gray-400">{definition.description}</p>
        </div>
      </div>

      {running && (
        <>
          <p className="text-sm font-medium text-green-400">{`Started on: ${shortDay(entry.startDate)}`}</p>
          <ProgressBar name={definition.name} progress={progress} duration={definition.duration} />
          {progress.spent !== undefined && (
            <p className="text-sm text-gray-300">{`${formatEuros(progress.spent)} of ${formatEuros(monthlyBudget)} spent`}</p>
          )}
          {failed && (
            <p className="text-sm font-medium text-red-400">
              {missText(definition, entry, progress)}
            </p>
          )}
        </>
      )}

      {!running && completed !== null && (
        <p className="flex items-center gap-2 text-sm font-medium text-yellow-300">
          <Trophy aria-hidden="true" className="h-4 w-4" />
          {completed}
        </p>
      )}

      <div className="mt-auto flex flex-wrap items-center gap-2">
        {canCheckIn &&
          (checkedIn ? (
            <span className="flex items-center gap-1 text-sm font-medium text-green-400">
              <CircleCheck aria-hidden="true" className="h-4 w-4" />
              Checked in for today
            </span>
          ) : (
            <button type="button" className={`${buttonBase} bg-gray-700 hover:bg-gray-600`} onClick={() => showOutcome(checkInChallenge(definition.id))}>
              I took my time today
            </button>
          ))}
        {failed && (
          <button type="button" className={startStyle} onClick={() => showOutcome(startChallengeAgain(definition.id))}>
            Start Again
          </button>
        )}
        {running ? (
          <button type="button" className={cancelStyle} onClick={() => showOutcome(cancelChallenge(definition.id))}>
            Cancel
          </button>
        ) : (
          <button type="button" className={startStyle} onClick={() => showOutcome(startChallenge(definition.id))}>
            Start
          </button>
        )}
      </div>
    </Card>
  );
}
