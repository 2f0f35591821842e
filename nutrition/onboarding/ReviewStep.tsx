import type { Profile } from "../../core/records/profile";
import type { BodyUnits } from "../../core/numbers/units";
import type { RecommendedGoals } from "../metrics/bodyMetrics";
import { reviewRows } from "./reviewLines";
import { StepHeading } from "./wizardParts";

export interface ReviewStepProps {
  toBeSaved: Profile;
  units: BodyUnits;
  recommended: RecommendedGoals | undefined;
  keepRecommendedGoals: boolean;
  setKeepRecommendedGoals: (keep: boolean) => void;
}

export const recommendedGoalsText = ({ calories, protein, carbs, fat }: RecommendedGoals) =>
  `Use the recommended goals (${calories} kcal, P ${protein} g, C ${carbs} g, F ${fat} g)`;

export function ReviewStep({ toBeSaved, units, recommended, keepRecommendedGoals, setKeepRecommendedGoals }: ReviewStepProps) {
  return (
    <div>
      <StepHeading title="Review Your Profile" text="Please confirm your details before saving." />
      <ul aria-label="Profile summary" className="space-y-2 rounded-xl bg-gray-800/50 p-4">
        {reviewRows(toBeSaved, units).map((row) => (
          <li key={row[0].label} className="flex flex-wrap gap-x-6 gap-y-1 break-words">
            {row.map(({ label, value }) => (
              <span key={label} className="min-w-0">
                <span className="font-semibold text-gray-400">{label}</span> {value}
              </span>
            ))}
          </li>
        ))}
      </ul>
      {recommended === undefined ? (
        <p className="mt-4 rounded-lg border border-yellow-500/40 bg-yellow-500/10 p-3 text-sm text-yellow-300">
          Your goals stay as they are: add your weight, height and age to get recommended goals.
        </p>
      ) : (
        <label className="mt-4 flex cursor-pointer items-start gap-3 rounded-lg border border-teal-500/40 bg-teal-500/10 p-3">
          <input
            type="checkbox"
            className="mt-1 accent-teal-500"
            checked={keepRecommendedGoals}
            onChange={(event) => setKeepRecommendedGoals(event.target.checked)}
          />
          <span>{recommendedGoalsText(recommended)}</span>
        </label>
      )}
    </div>
  );
}
