import type { WorkoutPlan, WorkoutPlanDay } from "../../core/records/workouts";
import { escapeHtml, unescapeHtml } from "../../core/store/escapeHtml";

// One day block of the editor; exercises as typed, one per line.
export interface DraftDay {
  id: number;
  day: number;
  focus: string;
  exercisesText: string;
}

// The editor's form: texts as typed (stored plans are loaded unescaped).
export interface PlanDraft {
  name: string;
  description: string;
  days: DraftDay[];
}

// Unique within a plan: milliseconds plus a random fraction, so two days added in the
// same millisecond still differ.
export const freshDayId = (): number => Date.now() + Math.random();

const emptyDay = (day: number, makeId: () => number): DraftDay => ({ id: makeId(), day, focus: "", exercisesText: "" });

export function emptyDraft(makeId: () => number = freshDayId): PlanDraft {
  return { name: "", description: "", days: [emptyDay(1, makeId)] };
}

// A stored plan in the editor's form. Days without an id (AI plans) get one here, so each
// block can be told apart while editing.
export function draftFromPlan(plan: WorkoutPlan, makeId: () => number = freshDayId): PlanDraft {
  const days = plan.schedule.map((day) => ({
    id: day.id ?? makeId(),
    day: day.day,
    focus: unescapeHtml(day.focus),
    exercisesText: day.exercises.map(unescapeHtml).join("\n"),
  }));
  return {
    name: unescapeHtml(plan.name),
    description: unescapeHtml(plan.description),
    days: days.length > 0 ? days : [emptyDay(1, makeId)],
  };
}

const renumbered = (days: DraftDay[]): DraftDay[] => days.map((day, index) => ({ ...day, day: index + 1 }));

export function draftWithDayAdded(draft: PlanDraft, makeId: () => number = freshDayId): PlanDraft {
  return { ...draft, days: [...draft.days, emptyDay(draft.days.length + 1, makeId)] };
}

// The days after the removed one move up, so the numbers stay 1, 2, 3, ...
export function draftWithDayRemoved(draft: PlanDraft, id: number): PlanDraft {
  return { ...draft, days: renumbered(draft.days.filter((day) => day.id !== id)) };
}

export function draftWithDayChanged(draft: PlanDraft, id: number, changes: Partial<Pick<DraftDay, "focus" | "exercisesText">>): PlanDraft {
  return { ...draft, days: draft.days.map((day) => (day.id === id ? { ...day, ...changes } : day)) };
}

// Lines blank after trimming are dropped; the others are kept exactly as typed.
export function exerciseLines(text: string): string[] {
  return text.split(/\r?\n/).filter((line) => line.trim() !== "");
}

// What the draft stores: every text escaped once. No field is required.
export function planFieldsFromDraft(draft: PlanDraft): Pick<WorkoutPlan, "name" | "description" | "schedule"> {
  const schedule: WorkoutPlanDay[] = draft.days.map((day) => ({
    day: day.day,
    focus: escapeHtml(day.focus),
    exercises: exerciseLines(day.exercisesText).map(escapeHtml),
    id: day.id,
  }));
  return { name: escapeHtml(draft.name), description: escapeHtml(draft.description), schedule };
}
