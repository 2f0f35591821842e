import { useEffect, useState } from "react";
import { Sparkles } from "lucide-react";
import { showOutcome } from "../../core/notifications/outcome";
import { showToast } from "../../core/notifications/messages";
import { parseTypedNumber, type NumberRange } from "../../core/numbers/typedNumber";
import type { Goals } from "../../core/records/profile";
import { useRecordValue } from "../../core/store/rootRecords";
import { Card } from "../../core/ui/Card";
import { dailyCalorieTarget, recommendMacros } from "../metrics/bodyMetrics";
import { capitalise } from "../../core/util/capitalise";
import { CardTitle, NumberFormField } from "./formParts";
import { MACRO_RANGE } from "./profileDetails";
import { saveGoals } from "./profileOperations";

const WEIGHT_GOALS = ["lose", "maintain", "gain"] as const;

type GoalField = "calories" | "protein" | "carbs" | "fat";

const GOAL_FIELDS: ReadonlyArray<{ field: GoalField; label: string; range: NumberRange }> = [
  { field: "calories", label: "Calories (kcal)", range: { min: 500, max: 10_000, label: "kcal", whole: true } },
  { field: "protein", label: "Protein (g)", range: MACRO_RANGE },
  { field: "carbs", label: "Carbs (g)", range: MACRO_RANGE },
  { field: "fat", label: "Fat (g)", range: MACRO_RANGE },
];

type GoalTexts = Record<GoalField, string>;

// What the fields show: the stored goals as text, a goal that is not set as empty.
const textsOf = (goals: Goals): GoalTexts =>
  Object.fromEntries(GOAL_FIELDS.map(({ field }) => [field, goals[field] === undefined ? "" : String(goals[field])])) as GoalTexts;

// The typed goals, or null while any field holds something outside its range.
function typedGoals(texts: GoalTexts): Partial<Goals> | null {
  const goals: Partial<Goals> = {};
  for (const { field, range } of GOAL_FIELDS) {
    const parsed = parseTypedNumber(texts[field], range);
    if (!parsed.ok) return null;
    goals[field] = parsed.value;
  }
  return goals;
}

const buttonClass = "rounded-lg px-4 py-2 font-semibold transition-colors";

export function GoalsPage() {
  const goals = useRecordValue("goals");
  const profile = useRecordValue("profile");
  const storedGoal = profile.weightGoal || "maintain";
  const [draft, setDraft] = useState<GoalTexts>(() => textsOf(goals));
  const [weightGoal, setWeightGoal] = useState(storedGoal);

  // A change saved elsewhere (or by this page) replaces what is being edited.
  useEffect(() => setDraft(textsOf(goals)), [goals]);
  useEffect(() => setWeightGoal(storedGoal), [storedGoal]);

  const recommend = () => {
    const chosen = { ...profile, weightGoal };
    const calories = dailyCalorieTarget(chosen);
    if (calories === undefined || !(calories > 0)) {
      showToast("Please complete your profile (weight, height, age) to get a recommendation.", "error");
      return;
    }
    setDraft(textsOf({ calories, ...recommendMacros(chosen, calories) }));
    showToast("Goals recommended based on your profile!", "success");
  };

  const typed = typedGoals(draft);
  const save = () => {
    if (typed) showOutcome(saveGoals(typed, weightGoal));
  };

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
          {GOAL_FIELDS.map(({ field, label, range }) => (
            <NumberFormField
              key={field}
              label={label}
              range={range}
              value={draft[field]}
              onChange={(text) => setDraft((current) => ({ ...current, [field]: text }))}
            />
          ))}
        </div>
      </Card>
      <button
        type="button"
        onClick={save}
        disabled={typed === null}
        className={`${buttonClass} w-full bg-teal-500 text-white hover:bg-teal-400 disabled:cursor-not-allowed disabled:opacity-50`}
      >
        Save Goals
      </button>
    </div>
  );
}
