// Writers of the day's sleep and journal entries; the cards call these for the selected day.
import { refused, succeeded, type Outcome } from "../notifications/outcome";
import { rootRecord } from "../store/rootRecords";
import { journalEntryOf, nightOf } from "./wellbeingTransforms";

export function saveSleep(day: string, bedtime: string, wakeup: string): Outcome {
  const night = nightOf(bedtime, wakeup);
  if (night === null) return refused("Please select both a bedtime and wake-up time.");
  rootRecord("sleepLog").set((log) => ({ ...log, [day]: night }));
  return succeeded(`Saved ${night.duration.toFixed(1)} hours of sleep!`);
}

// Takes the note as shown (unescaped).
export function saveJournalEntry(day: string, note: string, mood: string | null): Outcome {
  const entry = journalEntryOf(note, mood);
  rootRecord("journal").set((journal) => ({ ...journal, [day]: entry }));
  return succeeded("Note saved!");
}
