import type { PlanDay, PlanEntry } from "../../core/records/foodLog";

// The four lists of a plan day, in the order the planner shows them.
export const planSlots = ["breakfast", "lunch", "dinner", "snacks"] as const;
export type PlanSlot = (typeof planSlots)[number];

export function emptyPlanDay(): PlanDay {
  return { breakfast: [], lunch: [], dinner: [], snacks: [] };
}

// Days written by other means may lack a list (or hold something that is not one).
export function slotEntries(day: PlanDay | undefined, slot: PlanSlot): PlanEntry[] {
  const list = day?.[slot];
  return Array.isArray(list) ? list : [];
}

export function isPlanSlot(text: string): text is PlanSlot {
  return (planSlots as readonly string[]).includes(text);
}
