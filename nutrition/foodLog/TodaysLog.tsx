import { Trash2 } from "lucide-react";
import type { MealEntry } from "../../core/records/foodLog";
import { Card } from "../../core/ui/Card";
import { unescapeHtml } from "../../core/store/escapeHtml";
import { MealFigures } from "../../core/meals/MealFigures";

const BADGES: Record<string, string> = {
  OpenFoodFacts: "EAN",
  "AI Restaurant": "AI Est.",
  "AI Smart Add": "AI",
};

export interface TodaysLogProps {
  meals: MealEntry[];
  onOpen: (meal: MealEntry) => void;
  onRemove: (id: number) => void;
}

// Titled "Today's Log" whichever day is selected.
export function TodaysLog({ meals, onOpen, onRemove }: TodaysLogProps) {
  return (
    <Card>
      <h3 className="mb-3 text-lg font-semibold">Today's Log</h3>
      {meals.length === 0 ? (
        <p className="text-gray-400">No meals logged for this day.</p>
      ) : (
        <ul aria-label="Today's Log" className="flex flex-col gap-2">
          {meals.map((meal, index) => {
            const badge = typeof meal.source === "string" ? BADGES[meal.source] : undefined;
            return (
              // Ids are unique within a day, but a hand-edited backup may repeat one.
              <li key={`${meal.id}-${index}`} className="flex items-center gap-2 rounded-xl bg-gray-800/50">
                <button type="button" onClick={() => onOpen(meal)} className="flex min-w-0 flex-1 items-center gap-3 p-3 text-left">
                  <div className="min-w-0 flex-1">
                    <p className="truncate font-medium">{unescapeHtml(meal.name)}</p>
                    <p className="flex items-center gap-2 text-sm text-gray-400">
                      {String(meal.mealType)}
                      {badge && (
                        <span className="rounded bg-purple-500/20 px-1.5 py-0.5 text-[10px] font-semibold text-purple-300">{badge}</span>
                      )}
                    </p>
                  </div>
                  <MealFigures meal={meal} />
                </button>
                <button
                  type="button"
                  aria-label={`Remove ${unescapeHtml(meal.name)}`}
                  onClick={() => onRemove(meal.id)}
                  className="mr-2 rounded-full p-2 text-gray-400 transition-colors hover:bg-red-500/20 hover:text-red-300"
                >
                  <Trash2 className="h-4 w-4" />
                </button>
              </li>
            );
          })}
        </ul>
      )}
    </Card>
  );
}
