import type { ProgressPhoto } from "../../core/records/body";
import { formatDate, NUMERIC_DATE } from "../../core/store/dates";

// Milliseconds plus a random fraction, so two photos added in one millisecond still differ.
export function newPhotoId(now: number, random: number): number {
  return now + random;
}

// Newest day first; photos of one day keep the order they were added in.
export function photosNewestFirst(photos: readonly ProgressPhoto[]): ProgressPhoto[] {
  return [...photos].sort((a, b) => (a.date < b.date ? 1 : a.date > b.date ? -1 : 0));
}

export function photosWith(photos: readonly ProgressPhoto[], photo: ProgressPhoto): ProgressPhoto[] {
  return [...photos, photo];
}

export function photosWithout(photos: readonly ProgressPhoto[], id: number): ProgressPhoto[] {
  return photos.filter((photo) => photo.id !== id);
}

const DAY_KEY = /^\d{4}-\d{2}-\d{2}$/;

// The day in the user's short date form; a photo without a readable day shows a dash, never "Invalid Date".
export function photoDateText(date: string): string {
  if (!DAY_KEY.test(date)) return "—";
  const [year, month, day] = date.split("-").map(Number);
  const shown = new Date(year, month - 1, day);
  return Number.isNaN(shown.getTime()) ? "—" : formatDate(shown, undefined, NUMERIC_DATE);
}
