// The only writers of customWorkoutPlans and activeWorkoutPlan.
import { succeeded, type Outcome } from "../../core/notifications/outcome";
import type { WorkoutPlan } from "../../core/records/workouts";
import { todayKey } from "../../core/store/dates";
import { unescapeHtml } from "../../core/store/escapeHtml";
import { rootRecord } from "../../core/store/rootRecords";
import { planFieldsFromDraft, type PlanDraft } from "./planDraft";
import { plansWithAdded, plansWithChanged, plansWithout, startedPlan, storedAiPlan } from "./planTransforms";

export function createPlan(draft: PlanDraft, nowMs: number = Date.now()): Outcome {
  const plan: WorkoutPlan = { id: `custom-${nowMs}`, ...planFieldsFromDraft(draft) };
  rootRecord("customWorkoutPlans").set((plans) => plansWithAdded(plans, plan));
  return succeeded("Plan created!");
}

export function updatePlan(id: string, draft: PlanDraft): Outcome {
  rootRecord("customWorkoutPlans").set((plans) => plansWithChanged(plans, id, planFieldsFromDraft(draft)));
  return succeeded("Plan updated!");
}

export function deletePlan(id: string): Outcome {
  rootRecord("customWorkoutPlans").set((plans) => plansWithout(plans, id));
  return succeeded("Plan deleted.");
}

// The plan as read from the AI's reply, texts unescaped.
export function saveAiPlan(plan: WorkoutPlan): Outcome {
  rootRecord("customWorkoutPlans").set((plans) => plansWithAdded(plans, storedAiPlan(plan)));
  return succeeded("AI Plan saved!");
}

export function startPlan(plan: WorkoutPlan, today: string = todayKey()): Outcome {
  rootRecord("activeWorkoutPlan").set(startedPlan(plan.id, today));
  return succeeded(`You have started the ${unescapeHtml(plan.name)} plan!`);
}
