import { Plus, X } from "lucide-react";
import type { PlanEntry } from "../../core/records/foodLog";
import { unescapeHtml } from "../../core/store/escapeHtml";
import { capitalise } from "../../core/util/capitalise";
import type { PlannedPlace } from "./mealPlanTransforms";
import type { PlanSlot } from "./planSlots";

export interface PlanSlotListProps {
  slot: PlanSlot;
  entries: PlanEntry[];
  onAdd: () => void;
  onRemove: (place: PlannedPlace) => void;
}

const shownCalories = (calories: unknown) => (typeof calories === "number" && Number.isFinite(calories) ? Math.round(calories) : 0);

export function PlanSlotList({ slot, entries, onAdd, onRemove }: PlanSlotListProps) {
  const label = capitalise(slot);
  return (
    <div className="flex flex-col gap-1">
      <h4 className="text-xs font-semibold text-teal-300">{label}</h4>
      {entries.length > 0 && (
        <ul aria-label={label} className="flex flex-col gap-1">
          {entries.map((entry, index) => {
            const name = unescapeHtml(entry.name);
            return (
              // Stored days may repeat an id or lack one; the position tells entries apart.
              <li key={`${String(entry.id)}:${index}`} className="group relative rounded-md bg-gray-800/70 px-1.5 py-1 text-xs">
                <p className="line-clamp-2 break-words pr-3.5 font-medium leading-snug" title={name}>
                  {name}
                </p>
                <p className="whitespace-nowrap text-gray-400">{shownCalories(entry.calories)} kcal</p>
                <button
                  type="button"
                  aria-label={`Remove ${name}`}
                  onClick={() => onRemove({ index, id: entry.id })}
                  className="absolute right-0.5 top-0.5 rounded p-0.5 text-gray-400 opacity-0 transition-opacity hover:bg-red-500/20 hover:text-red-300 focus:opacity-100 group-hover:opacity-100"
                >
                  <X className="h-3 w-3" aria-hidden="true" />
                </button>
              </li>
            );
          })}
        </ul>
      )}
      <button
        type="button"
        aria-label={`Add to ${label}`}
        onClick={onAdd}
        className="flex items-center justify-center rounded-md border border-dashed border-gray-600 py-0.5 text-gray-400 transition-colors hover:border-teal-400 hover:text-teal-300"
      >
        <Plus className="h-3.5 w-3.5" aria-hidden="true" />
      </button>
    </div>
  );
}
