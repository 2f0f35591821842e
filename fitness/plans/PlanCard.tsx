import { Pencil, Trash2 } from "lucide-react";
import type { WorkoutPlan } from "../../core/records/workouts";
import { unescapeHtml } from "../../core/store/escapeHtml";
import { Card } from "../../core/ui/Card";
import { isCustomPlan } from "./presetWorkoutPlans";

export interface PlanCardProps {
  plan: WorkoutPlan;
  onOpen: () => void;
  onEdit: () => void;
  onDelete: () => void;
}

const actionClass =
  "rounded-full p-2 opacity-0 transition-opacity focus-visible:opacity-100 group-hover:opacity-100 group-focus-within:opacity-100";

// One plan of the list; the user's own plans show their edit and delete buttons on hover.
export function PlanCard({ plan, onOpen, onEdit, onDelete }: PlanCardProps) {
  const name = unescapeHtml(plan.name);
  const isCustom = isCustomPlan(plan);
  return (
    <Card className="group relative flex flex-col transition-colors hover:border-teal-500/50">
      <button type="button" onClick={onOpen} className="flex flex-1 flex-col gap-2 text-left">
        <span className={`flex flex-wrap items-center gap-2 ${isCustom ? "pr-20" : ""}`}>
          <span className="text-lg font-semibold text-gray-100">{name}</span>
          {isCustom && <span className="rounded-full bg-teal-500/20 px-2 py-0.5 text-xs font-medium text-teal-300">Custom</span>}
        </span>
        <span className="flex-1 text-sm text-gray-400">{unescapeHtml(plan.description)}</span>
        <span className="flex flex-wrap justify-between gap-x-3 text-sm text-gray-300">
          <span className="whitespace-nowrap">{plan.schedule.length} days</span>
          <span className="whitespace-nowrap">~{plan.duration ?? "N/A"} min/session</span>
        </span>
      </button>
      {isCustom && (
        <span className="absolute right-3 top-3 flex gap-1">
          <button type="button" aria-label={`Edit ${name}`} onClick={onEdit} className={`${actionClass} bg-gray-700/80 text-gray-200 hover:bg-gray-600`}>
            <Pencil className="h-4 w-4" aria-hidden="true" />
          </button>
          <button type="button" aria-label={`Delete ${name}`} onClick={onDelete} className={`${actionClass} bg-red-600/80 text-white hover:bg-red-500`}>
            <Trash2 className="h-4 w-4" aria-hidden="true" />
          </button>
        </span>
      )}
    </Card>
  );
}
