import { dayReader, isFields, textOr, textOrNull, withFields, type RecordSpec } from "./recordSpec";

// The day's note and mood, filed under its day key.
export interface JournalEntry {
  // Stored HTML-escaped; may be empty.
  note: string;
  // One of the mood ids, or null.
  mood: string | null;
}

export type Journal = Record<string, JournalEntry>;

// The moods a day can carry, in the order the journal card offers them.
export const moodEmojis = [
  { id: "happy", emoji: "😊" },
  { id: "neutral", emoji: "😐" },
  { id: "sad", emoji: "😔" },
  { id: "strong", emoji: "💪" },
  { id: "tired", emoji: "😴" },
] as const;

export const journalRecord: RecordSpec<Journal> = {
  defaultValue: () => ({}),
  read: dayReader((entry) =>
    isFields(entry) ? withFields(entry, { note: textOr(entry.note, ""), mood: textOrNull(entry.mood) }) : undefined,
  ),
  byDay: true,
};
