// Writers of the day's sleep and journal entries; the cards call these for the selected day.
import { escapeHtml } from "../store/escapeHtml";
import { rootRecord } from "../store/rootRecords";
import { roundTo } from "../numbers/roundTo";
import {  } from "../numbers/readNumber";

type ShowToast = (message: string, type?: string) => void;

export interface SleepEntry {
  bedtime: string;
  wakeup: string;
  duration: number;
}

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

export function onSaveSleep(day: string, bedtime: string, wakeup: string, showToast: ShowToast): boolean {
  const hours = bedtime && wakeup ? sleepHours(bedtime, wakeup) : null;
  if (hours === null) {
    showToast("Please select both a bedtime and wake-up time.", "error");
    return false;
  }
  const entry: SleepEntry = { bedtime, wakeup, duration: roundTo(hours, 1) };
  rootRecord("sleepLog").set((log) => ({ ...log, [day]: entry }));
  showToast(`Saved ${entry.duration.toFixed(1)} hours of sleep!`, "success");
  return true;
}

export const moodIds = ["happy", "neutral", "sad", "strong", "tired"] as const;

export interface JournalEntry {
  note: string;
  mood: string | null;
}

// Takes the note as typed; it is stored escaped, so the card must hand back the
// unescaped text it shows, or an ampersand would grow with every save.
export function onSaveJournal(day: string, entry: JournalEntry, showToast: ShowToast): void {
  const stored: JournalEntry = { note: String(escapeHtml(entry.note ?? "")), mood: entry.mood ?? null };
  rootRecord("journal").set((journal) => ({ ...journal, [day]: stored }));
  showToast("Note saved!", "success");
}
