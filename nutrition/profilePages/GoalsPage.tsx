import { useEffect, useState } from "react";
import { Sparkles } from "lucide-react";
import { showOutcome } from "../../core/notifications/outcome";
import { showToast } from "../../core/notifications/messages";
import type { Goals } from "../../core/records/profile";
import { useRecordValue } from "../../core/store/rootRecords";
import { Card } from "../../core/ui/Card";
import { dailyCalorieTarget, recommendMacros } from "../metrics/bodyMetrics";
import { capitalise } from "../../core/util/capitalise";
import { CardTitle, Field } from "./formParts";
import { saveGoals } from "./profileOperations";

const WEIGHT_GOALS = ["lose", "maintain", "gain"] as const;

const GOAL_FIELDS: ReadonlyArray<{ field: "calories" | "protein" | "carbs" | "fat"; label: string }> = [
  { field: "calories", label: "Calories (kcal)" },
  { field: "protein", label: "Protein (g)" },
  { field: "carbs", label: "Carbs (g)" },
  { field: "fat", label: "Fat (g)" },
];

const buttonClass = "rounded-lg px-4 py-2 font-semibold transition-colors";

// A typed goal as a number; an emptied field is a goal of 0.
const typedGoal = (text: string) => {
  const goal = Number(text);
  return Number.isFinite(goal) ? goal : 0;
};

export function GoalsPage() {
  const goals = useRecordValue("goals");
  const profile = useRecordValue("profile");
  const storedGoal = profile.weightGoal || "maintain";
  const [draft, setDraft] = useState<Goals>(goals);
  const [weightGoal, setWeightGoal] = useState(storedGoal);

  // A change saved elsewhere (or by this page) replaces what is being edited.
  useEffect(() => setDraft(goals), [goals]);
  useEffect(() => setWeightGoal(storedGoal), [storedGoal]);

  const recommend = () => {
    const chosen = { ...profile, weightGoal };
    const calories = dailyCalorieTarget(chosen);
    if (calories === undefined || !(calories > 0)) {
      showToast("Please complete your profile (weight, height, age) to get a recommendation.", "error");
      return;
    }
    setDraft((current) => ({ ...current, calories, ...recommendMacros(chosen, calories) }));
    showToast("Goals recommended based on your profile!", "success");
  };

  const save = () => showOutcome(saveGoals(draft, weightGoal));

  return (
    <div className="space-y-6">
      <Card>
        <CardTitle>Primary Goal</CardTitle>
        <div role="group" aria-label="Primary Goal" className="grid grid-cols-3 gap-2 rounded-xl bg-gray-800/60 p-1">
          {WEIGHT_GOALS.map((goal) => (
            <button
              key={goal}
              type="button"
              aria-pressed={weightGoal === goal}
              onClick={() => setWeightGoal(goal)}
              className={`${buttonClass} ${weightGoal === goal ? "bg-teal-500 text-white" : "text-gray-300 hover:bg-white/10"}`}
            >
              {capitalise(goal)}
            </button>
          ))}
        </div>
      </Card>
      <Card>
        <div className="mb-4 flex items-center justify-between gap-4">
          <h3 className="text-lg font-semibold">Daily Goals</h3>
          <button
            type="button"
            onClick={recommend}
            className={`${buttonClass} flex items-center gap-2 bg-purple-600 text-sm text-white hover:bg-purple-500`}
          >
            <Sparkles aria-hidden="true" className="h-4 w-4" />
            Recommend Goals
          </button>
        </div>
        <div className="grid gap-4 sm:grid-cols-2">
          {GOAL_FIELDS.map(({ field, label }) => (
            <Field
              key={field}
              label={label}
              value={draft[field] ?? ""}
              onChange={(text) => setDraft((current) => ({ ...current, [field]: typedGoal(text) }))}
            />
          ))}
        </div>
      </Card>
      <button type="button" onClick={save} className={`${buttonClass} w-full bg-teal-500 text-white hover:bg-teal-400`}>
        Save Goals
      </button>
    </div>
  );
}
