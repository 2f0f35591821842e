// Pure parts of the day's sleep and journal entries; wellbeingOperations stores them.
import type { SleepEntry } from "../records/body";
import type { JournalEntry } from "../records/journal";
import { roundTo } from "../numbers/roundTo";
import { escapeHtml } from "../store/escapeHtml";

const TIME = /^([01]\d|2[0-3]):([0-5]\d)$/;
const minutesOf = (time: string) => {
  const [, hours, minutes] = TIME.exec(time)!;
  return Number(hours) * 60 + Number(minutes);
};

// Hours from bedtime to wake-up on the clock; a wake-up not after bedtime is the next
// morning, so equal times are a full day. Clock arithmetic keeps a night across a
// daylight-saving change at its clock length.
export function sleepHours(bedtime: string, wakeup: string): number | null {
  if (!TIME.test(bedtime) || !TIME.test(wakeup)) return null;
  let minutes = minutesOf(wakeup) - minutesOf(bedtime);
  if (minutes <= 0) minutes += 24 * 60;
  return minutes / 60;
}

// The night as stored, with its length to one decimal; null when a time is missing or malformed.
export function nightOf(bedtime: string, wakeup: string): Required<SleepEntry> | null {
  const hours = sleepHours(bedtime, wakeup);
  return hours === null ? null : { bedtime, wakeup, duration: roundTo(hours, 1) };
}

// Takes the note as typed and stores it escaped, so the card must hand back the
// unescaped text it shows, or an ampersand would grow with every save.
export function journalEntryOf(note: string, mood: string | null): JournalEntry {
  return { note: escapeHtml(note), mood };
}
