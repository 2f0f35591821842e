import { formatDate, NUMERIC_DATE } from "../../core/store/dates";

// How unlock moments are shown, in the user's locale. An unreadable stored moment shows
// nothing rather than "Invalid Date".
const readable = (moment: string) => {
  const date = new Date(moment);
  return Number.isNaN(date.getTime()) ? null : date;
};

export function shortUnlockDate(moment: string, locale?: string): string {
  const date = readable(moment);
  return date ? formatDate(date, locale, NUMERIC_DATE) : "";
}

export function longUnlockMoment(moment: string, locale?: string): string {
  const date = readable(moment);
  return date ? formatDate(date, locale, { year: "numeric", month: "long", day: "numeric", hour: "numeric", minute: "2-digit" }) : "";
}
