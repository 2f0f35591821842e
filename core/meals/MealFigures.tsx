import type { MealEntry } from "../records/foodLog";

// The energy and macros of a logged meal, at the right-hand end of its row.
export function MealFigures({ meal }: { meal: MealEntry }) {
  return (
    <div className="shrink-0 text-right">
      <p className="font-semibold text-teal-300">{String(meal.calories)} kcal</p>
      <p className="text-xs text-gray-400">
        P:{String(meal.protein)}g C:{String(meal.carbs)}g F:{String(meal.fat)}g
      </p>
    </div>
  );
}
