import { mealTypeColours } from "./chartColours";
import type { MealTypeShare } from "./mealTypeShares";
import { ShareRing } from "./ShareRing";

export interface MealTypeChartProps {
  // Null when nothing was eaten in the range.
  shares: readonly MealTypeShare[] | null;
  emptyText: string;
}

export function MealTypeChart({ shares, emptyText }: MealTypeChartProps) {
  if (!shares) return <p className="py-10 text-center text-gray-400">{emptyText}</p>;
  return (
    <div className="flex flex-wrap items-center justify-center gap-6">
      <ShareRing
        label="Calories by meal type"
        className="h-40 w-40 shrink-0"
        parts={shares.map(({ mealType, share }) => ({ key: mealType, colour: mealTypeColours[mealType], share }))}
      />
      <ul aria-label="Meal types" className="flex flex-col gap-2">
        {shares.map(({ mealType, share }) => (
          <li key={mealType} className="flex items-center gap-2 text-sm">
            <span aria-hidden="true" className="h-3 w-3 shrink-0 rounded-full" style={{ backgroundColor: mealTypeColours[mealType] }} />
            <span className="text-gray-300">{mealType}</span>
            <span className="font-semibold">{Math.round(share)}%</span>
          </li>
        ))}
      </ul>
    </div>
  );
}
