import { dayKey, parseDayKey, weekStart } from "../../../core/store/dates";

export const DAILY_COPIES = 7;
export const WEEKLY_COPIES = 4;

const AUTOMATIC_NAME = /^fenruda-auto-(\d{4}-\d{2}-\d{2})\.json$/;

// The file of the automatic copy made on a (local) day.
export function automaticBackupName(day: string): string {
  return `fenruda-auto-${day}.json`;
}

// The day an automatic copy was made, or null for any other file of the folder (a copy
// taken before an import, a file the user put there, a name with an impossible date).
export function automaticBackupDay(name: string): string | null {
  const match = AUTOMATIC_NAME.exec(name);
  if (!match) return null;
  const day = match[1];
  return dayKey(parseDayKey(day)) === day ? day : null;
}

const weekOf = (day: string) => dayKey(weekStart(day));

// The automatic copies that are no longer needed. Kept: the copies of the 7 most recent
// days that have one, then the newest copy of each of the 4 most recent weeks that have
// a copy and hold none of those 7, so the weekly copies reach back past the daily ones.
// Copies dated after today (a clock that ran ahead) are kept and take no place: they
// must not push today's copy out.
export function backupsToRemove(names: readonly string[], today: string): string[] {
  const days = new Map<string, string>();
  for (const name of names) {
    const day = automaticBackupDay(name);
    if (day !== null && day <= today) days.set(name, day);
  }
  const newestFirst = [...new Set(days.values())].sort().reverse();
  const kept = new Set(newestFirst.slice(0, DAILY_COPIES));
  const coveredWeeks = new Set([...kept].map(weekOf));
  let weekly = 0;
  for (const day of newestFirst.slice(DAILY_COPIES)) {
    if (weekly === WEEKLY_COPIES) break;
    const week = weekOf(day);
    if (coveredWeeks.has(week)) continue;
    coveredWeeks.add(week);
    kept.add(day);
    weekly++;
  }
  return [...days].filter(([, day]) => !kept.has(day)).map(([name]) => name);
}
