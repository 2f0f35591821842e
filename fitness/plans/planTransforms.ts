// Pure changes of the plan records; planOperations applies them to the stored records.
import type { ActiveWorkoutPlan, WorkoutPlan } from "../../core/records/workouts";
import { escapeHtml } from "../../core/store/escapeHtml";

export function plansWithAdded(plans: readonly WorkoutPlan[], plan: WorkoutPlan): WorkoutPlan[] {
  return [...plans, plan];
}

// Fields the editor does not show (an AI plan's duration) stay as they were. A plan that
// is no longer in the list is added again rather than losing what was typed.
export function plansWithChanged(plans: readonly WorkoutPlan[], id: string, fields: Omit<WorkoutPlan, "id">): WorkoutPlan[] {
  if (!plans.some((plan) => plan.id === id)) return [...plans, { ...fields, id }];
  return plans.map((plan) => (plan.id === id ? { ...plan, ...fields, id } : plan));
}

export function plansWithout(plans: readonly WorkoutPlan[], id: string): WorkoutPlan[] {
  return plans.filter((plan) => plan.id !== id);
}

// An AI plan in the stored form of the user's plans: every text escaped once.
export function storedAiPlan(plan: WorkoutPlan): WorkoutPlan {
  return {
    ...plan,
    name: escapeHtml(plan.name),
    description: escapeHtml(plan.description),
    schedule: plan.schedule.map((day) => ({ ...day, focus: escapeHtml(day.focus), exercises: day.exercises.map(escapeHtml) })),
  };
}

// Starting replaces whichever plan was active.
export const startedPlan = (planId: string, today: string): ActiveWorkoutPlan => ({ planId, startDate: today });
