import type { PlanDay } from "../../core/records/foodLog";
import { goalFillPercent, planDayCalories } from "./dayTotals";
import type { PlannedPlace } from "./mealPlanTransforms";
import { dayHeading } from "./plannerWeek";
import { PlanSlotList } from "./PlanSlotList";
import { planSlots, slotEntries, type PlanSlot } from "./planSlots";

export interface PlanDayColumnProps {
  day: string;
  planDay: PlanDay | undefined;
  calorieGoal: number;
  isToday: boolean;
  onAdd: (slot: PlanSlot) => void;
  onRemove: (slot: PlanSlot, place: PlannedPlace) => void;
}

export function PlanDayColumn({ day, planDay, calorieGoal, isToday, onAdd, onRemove }: PlanDayColumnProps) {
  const heading = dayHeading(day);
  const total = planDayCalories(planDay);
  const fill = goalFillPercent(total, calorieGoal);
  return (
    <section
      aria-label={`${heading.weekday} ${heading.day}`}
      data-day={day}
      className={`flex min-w-0 flex-col gap-3 rounded-xl border bg-[#1f2937]/50 p-1.5 shadow-lg lg:p-2 ${
        isToday ? "border-teal-400/70" : "border-gray-700/50"
      }`}
    >
      <header className="text-center">
        <p className="text-xs font-medium uppercase text-gray-400">{heading.weekday}</p>
        <p className={`text-lg font-bold ${isToday ? "text-teal-300" : ""}`}>{heading.day}</p>
      </header>
      {planSlots.map((slot) => (
        <PlanSlotList
          key={slot}
          slot={slot}
          entries={slotEntries(planDay, slot)}
          onAdd={() => onAdd(slot)}
          onRemove={(place) => onRemove(slot, place)}
        />
      ))}
      <footer className="mt-auto border-t border-gray-700/60 pt-2">
        <p className="whitespace-nowrap text-center text-sm font-semibold">{Math.round(total)} kcal</p>
        <div
          role="progressbar"
          aria-label="Calories of goal"
          aria-valuemin={0}
          aria-valuemax={100}
          aria-valuenow={Math.round(fill)}
          className="mt-1 h-1 overflow-hidden rounded-full bg-gray-700"
        >
          <div className="h-full rounded-full bg-teal-400" style={{ width: `${fill}%` }} />
        </div>
      </footer>
    </section>
  );
}
