import { Trash2 } from "lucide-react";
import type { FriendCard } from "../../core/records/friends";
import { unescapeHtml } from "../../core/store/escapeHtml";
import { calorieFigures, calorieShare, isOutdated, kilograms } from "./friendFigures";
import { FriendPicture } from "./FriendPicture";

interface FriendTileProps {
  card: FriendCard;
  // The moment the view was drawn, in ms.
  now: number;
  onOpen: () => void;
  onRemove: () => void;
}

export function FriendTile({ card, now, onOpen, onRemove }: FriendTileProps) {
  const name = unescapeHtml(card.profile.name);
  const calories = calorieFigures(card);
  const share = calorieShare(calories);
  return (
    <li className="group relative min-w-0">
      <button
        type="button"
        aria-label={`Open ${name}'s profile`}
        onClick={onOpen}
        className="flex h-full w-full flex-col gap-4 rounded-2xl border border-gray-700/50 bg-[#1f2937]/50 p-5 text-left shadow-lg transition-colors hover:border-teal-500/50"
      >
        <span className="flex min-w-0 items-center gap-3 pr-8">
          <FriendPicture picture={card.profile.profilePicture} size="thumbnail" className="h-14 w-14" iconClassName="h-7 w-7" />
          <span className="flex min-w-0 flex-col items-start gap-1">
            <span title={name} className="max-w-full truncate text-lg font-bold">{name}</span>
            {isOutdated(card, now) && (
              <span className="rounded-full bg-yellow-500/20 px-2 py-0.5 text-xs font-semibold text-yellow-300">Outdated</span>
            )}
          </span>
        </span>
        <span className="flex flex-col gap-2">
          <span className="flex flex-wrap justify-between gap-x-3 text-sm">
            <span className="text-gray-400">Calories Today</span>
            <span data-figure="calories" className="whitespace-nowrap font-medium">
              {calories.consumed} / {calories.goal} kcal
            </span>
          </span>
          <span
            role="progressbar"
            aria-label={`${name}'s calories`}
            aria-valuemin={0}
            aria-valuemax={100}
            aria-valuenow={Math.round(share)}
            className="block h-2.5 overflow-hidden rounded-full bg-gray-700"
          >
            <span className="block h-full rounded-full bg-gradient-to-r from-teal-400 to-blue-500" style={{ width: `${share}%` }} />
          </span>
          <span className="flex flex-wrap justify-between gap-x-3 text-sm">
            <span className="text-gray-400">Goal Weight</span>
            <span data-figure="goalWeight" className="whitespace-nowrap font-medium">
              {kilograms(card.profile.goalWeight)}
            </span>
          </span>
        </span>
      </button>
      <button
        type="button"
        aria-label={`Remove ${name}`}
        title="Remove friend"
        onClick={onRemove}
        className="absolute right-3 top-3 rounded-full p-2 text-gray-400 opacity-0 transition-opacity hover:bg-red-500/20 hover:text-red-400 focus:opacity-100 group-hover:opacity-100"
      >
        <Trash2 aria-hidden="true" className="h-4 w-4" />
      </button>
    </li>
  );
}
