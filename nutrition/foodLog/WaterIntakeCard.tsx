import { GlassWater, Minus, Plus } from "lucide-react";
import type { Goals } from "../../core/records/profile";
import { Card } from "../../core/ui/Card";
import { formatFigure } from "../metrics/bodyMetrics";

export interface WaterIntakeCardProps {
  count: number;
  onUpdate: (count: number) => void;
  goals: Pick<Goals, "water">;
}

const roundButton =
  "flex h-10 w-10 items-center justify-center rounded-full bg-sky-500/20 text-sky-300 transition-colors hover:bg-sky-500/30";

export function WaterIntakeCard({ count, onUpdate, goals }: WaterIntakeCardProps) {
  return (
    <Card>
      <h3 className="mb-4 text-lg font-semibold">Water Intake</h3>
      <div className="flex items-center justify-between gap-4">
        <button type="button" aria-label="Remove a glass" className={roundButton} onClick={() => onUpdate(Math.max(0, count - 1))}>
          <Minus className="h-5 w-5" />
        </button>
        <div className="flex items-center gap-3">
          <GlassWater className="h-8 w-8 text-sky-400" aria-hidden="true" />
          <span className="text-3xl font-bold" aria-label="Glasses today">
            {count}
          </span>
          <span className="text-gray-400">/ {formatFigure(goals.water ?? 8)} glasses</span>
        </div>
        <button type="button" aria-label="Add a glass" className={roundButton} onClick={() => onUpdate(count + 1)}>
          <Plus className="h-5 w-5" />
        </button>
      </div>
    </Card>
  );
}
