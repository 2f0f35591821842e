import { useEffect, useState } from "react";
import { Save } from "lucide-react";
import { unescapeHtml } from "../core/store/escapeHtml";
import { moodEmojis, type JournalEntry } from "../core/records/journal";
import { Card } from "../core/ui/Card";
import { NOTE_MAX_LENGTH } from "../core/ui/textLimits";

// Leaving the field saves too; keeping focus there makes one click one save, not two.
const keepFocus = (event: { preventDefault: () => void }) => event.preventDefault();

export interface JournalCardProps {
  // As stored: the note is escaped.
  journalEntry: JournalEntry | undefined;
  // Takes the note as shown (unescaped).
  onSaveJournal: (entry: JournalEntry) => void;
}

export function JournalCard({ journalEntry, onSaveJournal }: JournalCardProps) {
  const storedNote = journalEntry ? unescapeHtml(journalEntry.note) : "";
  const storedMood = journalEntry?.mood ?? null;
  const [note, setNote] = useState(storedNote);
  const [mood, setMood] = useState<string | null>(storedMood);

  useEffect(() => {
    setNote(storedNote);
    setMood(storedMood);
  }, [storedNote, storedMood]);

  const chooseMood = (id: string) => {
    const next = mood === id ? null : id;
    setMood(next);
    onSaveJournal({ note, mood: next });
  };

  return (
    <Card aria-label="Daily Journal">
      <h3 className="mb-3 text-lg font-semibold">Daily Journal</h3>
      <textarea
        value={note}
        onChange={(e) => setNote(e.target.value)}
        onBlur={() => onSaveJournal({ note, mood })}
        placeholder="How are you feeling today?"
        rows={3}
        maxLength={NOTE_MAX_LENGTH}
        className="w-full resize-none rounded-lg border border-gray-600 bg-gray-800 px-3 py-2 text-gray-100 placeholder-gray-500 focus:border-teal-400 focus:outline-none"
      />
      <div className="mt-3 flex flex-wrap items-center justify-between gap-3">
        <div className="flex gap-2" role="group" aria-label="Mood">
          {moodEmojis.map(({ id, emoji }) => (
            <button
              key={id}
              type="button"
              aria-label={id}
              aria-pressed={mood === id}
              onMouseDown={keepFocus}
              onClick={() => chooseMood(id)}
              className={`flex h-10 w-10 items-center justify-center rounded-full text-2xl transition-transform ${mood === id ? "scale-110 bg-gray-600" : "hover:bg-gray-700/60"}`}
            >
              {emoji}
            </button>
          ))}
        </div>
        <button
          type="button"
          onMouseDown={keepFocus}
          onClick={() => onSaveJournal({ note, mood })}
          className="flex items-center gap-1.5 rounded-lg bg-teal-500 px-3 py-1.5 text-sm font-semibold text-gray-900 hover:bg-teal-400"
        >
          <Save className="h-4 w-4" aria-hidden="true" />
          Save Note
        </button>
      </div>
    </Card>
  );
}
