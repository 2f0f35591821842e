import { useId } from "react";
import { activityLevels } from "../metrics/activityLevels";
import { dailyCalorieTarget, formatFigure, type BodyProfile } from "../metrics/bodyMetrics";

interface ActivityLevelChoiceProps {
  // The body the levels are priced for; each is shown at maintenance.
  body: BodyProfile;
  value: string | undefined;
  onChange: (level: string) => void;
  // Personal Info explains each level; the profile page has room only for names.
  showDescriptions?: boolean;
  className?: string;
}

// One button per activity level with the calorie target it would give.
export function ActivityLevelChoice({ body, value, onChange, showDescriptions = false, className = "space-y-2" }: ActivityLevelChoiceProps) {
  const labelId = useId();
  return (
    <div>
      <span id={labelId} className="text-sm text-gray-400">
        Activity Level
      </span>
      <div role="group" aria-labelledby={labelId} className={`mt-2 ${className}`}>
        {activityLevels.map((level) => {
          const isSelected = value === level.value;
          const kcal = dailyCalorieTarget({ ...body, weightGoal: "maintain", activityLevel: level.value });
          return (
            <button
              key={level.value}
              type="button"
              aria-pressed={isSelected}
              onClick={() => onChange(level.value)}
              className={`flex w-full items-center justify-between gap-3 rounded-xl border p-3 text-left transition-colors ${
                isSelected ? "border-teal-400 bg-teal-500/20" : "border-gray-700 bg-gray-800/50 hover:bg-white/5"
              }`}
            >
              <span>
                <span className="block font-semibold">{level.name}</span>
                {showDescriptions && <span className="block text-sm text-gray-400">{level.description}</span>}
              </span>
              <span className="shrink-0 font-semibold text-teal-300">{formatFigure(kcal)} kcal</span>
            </button>
          );
        })}
      </div>
    </div>
  );
}
