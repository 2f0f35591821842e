import { useState } from "react";
import { Plus, Sparkles } from "lucide-react";
import { showOutcome } from "../../core/notifications/outcome";
import type { WorkoutPlan } from "../../core/records/workouts";
import type { ViewProps } from "../../core/shell/viewProps";
import { viewTitle } from "../../core/shell/viewTitle";
import { useRecordValue } from "../../core/store/rootRecords";
import { AiPlanDialog } from "./AiPlanDialog";
import { PlanCard } from "./PlanCard";
import { PlanDetailDialog } from "./PlanDetailDialog";
import { PlanEditorDialog } from "./PlanEditorDialog";
import { deletePlan } from "./planOperations";
import { planList } from "./presetWorkoutPlans";
import { purpleButtonClass, tealButtonClass } from "./planStyles";

// The editor is closed, or open on a new plan (null) or on one of the user's plans.
type EditorState = { isOpen: false } | { isOpen: true; plan: WorkoutPlan | null };

export function WorkoutPlansView({ viewKey }: ViewProps) {
  const customWorkoutPlans = useRecordValue("customWorkoutPlans");
  const [editor, setEditor] = useState<EditorState>({ isOpen: false });
  const [shownPlan, setShownPlan] = useState<WorkoutPlan | null>(null);
  const [isAiOpen, setIsAiOpen] = useState(false);

  return (
    <section aria-label={viewTitle(viewKey)} data-view={viewKey} className="flex flex-col gap-6">
      <div className="flex items-center justify-between gap-3">
        <h2 className="text-3xl font-bold">Workout Plans</h2>
        <div className="flex shrink-0 gap-2">
          {/* Icons only on narrow windows; the label names the button either way. */}
          <button type="button" aria-label="AI Plans" onClick={() => setIsAiOpen(true)} className={purpleButtonClass}>
            <Sparkles className="h-5 w-5" aria-hidden="true" />
            <span className="hidden sm:inline">AI Plans</span>
          </button>
          <button type="button" aria-label="Create Plan" onClick={() => setEditor({ isOpen: true, plan: null })} className={tealButtonClass}>
            <Plus className="h-5 w-5" aria-hidden="true" />
            <span className="hidden sm:inline">Create Plan</span>
          </button>
        </div>
      </div>

      <div className="grid gap-6 md:grid-cols-2 xl:grid-cols-3">
        {planList(customWorkoutPlans).map((plan, index) => (
          <PlanCard
            // A restored backup may hold two plans with one id.
            key={`${plan.id}:${index}`}
            plan={plan}
            onOpen={() => setShownPlan(plan)}
            onEdit={() => setEditor({ isOpen: true, plan })}
            onDelete={() => showOutcome(deletePlan(plan.id))}
          />
        ))}
      </div>

      <PlanDetailDialog plan={shownPlan} onClose={() => setShownPlan(null)} />
      <PlanEditorDialog isOpen={editor.isOpen} plan={editor.isOpen ? editor.plan : null} onClose={() => setEditor({ isOpen: false })} />
      <AiPlanDialog isOpen={isAiOpen} onClose={() => setIsAiOpen(false)} />
    </section>
  );
}
