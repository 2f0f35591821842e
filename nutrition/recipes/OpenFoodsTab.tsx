import { Plus } from "lucide-react";
import { Card } from "../../core/ui/Card";
import type { CatalogueItem } from "../catalogue/catalogueItem";

export interface OpenFoodsTabProps {
  dishes: readonly CatalogueItem[];
  onAdd: (dish: CatalogueItem) => void;
}

export function OpenFoodsTab({ dishes, onAdd }: OpenFoodsTabProps) {
  return (
    <Card>
      <h3 className="text-lg font-semibold">Open Foods Database</h3>
      <p className="mb-4 mt-1 text-sm text-gray-400">
        A collection of common international foods. You can add these to your log but cannot edit them.
      </p>
      <ul aria-label="Open Foods Database" className="flex flex-col gap-2">
        {dishes.map((dish) => (
          <li key={dish.id} className="flex items-center gap-3 rounded-xl bg-gray-800/50 p-3">
            <div className="min-w-0 flex-1">
              <p className="break-words font-semibold text-gray-100">{dish.name}</p>
              <p className="text-sm text-gray-400">{`${dish.calories} kcal / ${dish.serving_grams ?? 100}g`}</p>
            </div>
            <button
              type="button"
              title="Add to log"
              aria-label={`Add ${dish.name} to log`}
              onClick={() => onAdd(dish)}
              className="shrink-0 rounded-full bg-teal-500/10 p-2 text-teal-300 transition-colors hover:bg-teal-500/30"
            >
              <Plus aria-hidden="true" className="h-4 w-4" />
            </button>
          </li>
        ))}
      </ul>
    </Card>
  );
}
