import type { Achievement } from "../../core/records/achievements";

// The list with the newly met badges appended in order, all with the same moment. An id
// already in the list is left out, so no badge is ever stored (or dated) twice.
export function withUnlocked(list: readonly Achievement[], ids: readonly string[], date: string): Achievement[] {
  const present = new Set(list.map((achievement) => achievement.id));
  const added: Achievement[] = [];
  for (const id of ids) {
    if (present.has(id)) continue;
    present.add(id);
    added.push({ id, date });
  }
  return added.length === 0 ? (list as Achievement[]) : [...list, ...added];
}
