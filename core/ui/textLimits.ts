// Longest texts accepted at entry: enough for any real name or note, short enough that
// a pasted wall of text cannot stretch a card or bloat a backup.
export const NAME_MAX_LENGTH = 100;
export const NOTE_MAX_LENGTH = 2_000;
