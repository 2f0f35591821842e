import { useState } from "react";
import type { ViewProps } from "../../core/shell/viewProps";
import { viewTitle } from "../../core/shell/viewTitle";
import { todayKey } from "../../core/store/dates";
import { useRecordValue } from "../../core/store/rootRecords";
import { capitalise } from "../../core/util/capitalise";
import { AddMealToPlanDialog } from "./AddMealToPlanDialog";
import { AiMealPlanDialog } from "./AiMealPlanDialog";
import { addPlannedItem, importPlanDays, removePlannedItem } from "./mealPlanOperations";
import { PlanDayColumn } from "./PlanDayColumn";
import { shiftWeek, shortDayName, weekDayKeys, weekRangeTitle, weekStartKey } from "./plannerWeek";
import type { PlanSlot } from "./planSlots";
import { usePlanSearch } from "./usePlanSearch";
import { WeekHeader } from "./WeekHeader";

interface SlotTarget {
  day: string;
  slot: PlanSlot;
}

// One week, Monday to Sunday. Only the seven shown days are looked up in the plan, so
// moving between weeks costs the same however many days the plan holds.
export function MealPlannerView({ viewKey }: ViewProps) {
  const mealPlan = useRecordValue("mealPlan");
  const goals = useRecordValue("goals");
  const customMeals = useRecordValue("customMeals");
  // Always the current week when the planner opens.
  const [startKey, setStartKey] = useState(() => weekStartKey(new Date()));
  const [target, setTarget] = useState<SlotTarget | null>(null);
  const [isAiOpen, setAiOpen] = useState(false);
  const search = usePlanSearch(customMeals);
  const today = todayKey();

  return (
    <section aria-label={viewTitle(viewKey)} data-view={viewKey} className="flex flex-col gap-4">
      <WeekHeader
        title={weekRangeTitle(startKey)}
        onPrevious={() => setStartKey((key) => shiftWeek(key, -1))}
        onNext={() => setStartKey((key) => shiftWeek(key, 1))}
        onGenerate={() => setAiOpen(true)}
      />
      <div className="grid grid-cols-7 gap-2">
        {weekDayKeys(startKey).map((day) => (
          <PlanDayColumn
            key={day}
            day={day}
            planDay={mealPlan[day]}
            calorieGoal={goals.calories ?? 0}
            isToday={day === today}
            onAdd={(slot) => setTarget({ day, slot })}
            onRemove={(slot, place) => removePlannedItem(day, slot, place)}
          />
        ))}
      </div>

      <AddMealToPlanDialog
        isOpen={target !== null}
        onClose={() => setTarget(null)}
        search={search}
        target={target ? `${capitalise(target.slot)}, ${shortDayName(target.day)}` : ""}
        onAdd={(item) => {
          if (!target) return;
          addPlannedItem(target.day, target.slot, item);
          setTarget(null);
        }}
      />
      <AiMealPlanDialog isOpen={isAiOpen} onClose={() => setAiOpen(false)} onImportPlan={importPlanDays} />
    </section>
  );
}
