import type { WorkoutPlanDay } from "../../core/records/workouts";
import { unescapeHtml } from "../../core/store/escapeHtml";

// The days of a plan, each with its focus and exercises, or "Rest Day" when it lists none.
export function PlanSchedule({ schedule }: { schedule: readonly WorkoutPlanDay[] }) {
  return (
    <ol aria-label="Schedule" className="flex flex-col gap-3">
      {schedule.map((day, index) => (
        <li key={day.id ?? `${day.day}-${index}`} className="rounded-xl bg-gray-800/60 p-3">
          <h4 className="font-semibold">
            Day {day.day}: <span className="text-teal-300">{unescapeHtml(day.focus)}</span>
          </h4>
          {day.exercises.length === 0 ? (
            <p className="mt-1 text-sm text-gray-400">Rest Day</p>
          ) : (
            <ul className="mt-1 list-disc space-y-0.5 pl-6 text-sm text-gray-200">
              {day.exercises.map((exercise, position) => (
                <li key={position}>{unescapeHtml(exercise)}</li>
              ))}
            </ul>
          )}
        </li>
      ))}
    </ol>
  );
}
