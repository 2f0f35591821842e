import type { AiLearningSettings } from "../../core/records/ai";
import { DATA_PERMISSIONS, isPermitted, type DataPermission } from "../insights/learningPermissions";

export const NEEDS_KEY_MESSAGE = "Please set an AI API Key in AI Settings before enabling this feature.";

// "foodLog" reads "Food Log": camel-case words split and each capitalised.
export function permissionLabel(member: string): string {
  return member
    .split(/(?=[A-Z])/)
    .map((word) => word.charAt(0).toUpperCase() + word.slice(1))
    .join(" ");
}

// The record's own order, then any member an older record lacks.
export function permissionMembers(settings: Pick<AiLearningSettings, "dataPermissions"> | null | undefined): DataPermission[] {
  const stored = Object.keys(settings?.dataPermissions ?? {}).filter((key): key is DataPermission => (DATA_PERMISSIONS as readonly string[]).includes(key));
  return [...stored, ...DATA_PERMISSIONS.filter((member) => !stored.includes(member))];
}

export function withPermission(draft: AiLearningSettings, member: DataPermission): AiLearningSettings {
  return { ...draft, dataPermissions: { ...draft.dataPermissions, [member]: !isPermitted(draft, member) } };
}

// Switching learning on needs a key; switching it off never does.
export function switchLearning(draft: AiLearningSettings, isOn: boolean, isKeySet: boolean): { draft: AiLearningSettings } | { refused: string } {
  if (isOn && !isKeySet) return { refused: NEEDS_KEY_MESSAGE };
  return { draft: { ...draft, isEnabled: isOn } };
}
