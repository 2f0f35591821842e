import type { AiLearningSettings } from "../../core/records/ai";

export type DataPermission = keyof AiLearningSettings["dataPermissions"];

export const DATA_PERMISSIONS: readonly DataPermission[] = ["foodLog", "workoutLog", "journal", "goals"];

// A member missing from an older record reads as its default, which is on; the settings
// page shows it the same way, so what is sent always matches what the switches show.
export function isPermitted(settings: Pick<AiLearningSettings, "dataPermissions"> | null | undefined, member: DataPermission): boolean {
  return settings?.dataPermissions?.[member] !== false;
}
