// How unlock moments are shown, in the user's locale. An unreadable stored moment shows
// nothing rather than "Invalid Date".
const readable = (moment: string) => {
  const date = new Date(moment);
  return Number.isNaN(date.getTime()) ? null : date;
};

export function shortUnlockDate(moment: string, locale?: string): string {
  return readable(moment)?.toLocaleDateString(locale) ?? "";
}

export function longUnlockMoment(moment: string, locale?: string): string {
  return (
    readable(moment)?.toLocaleString(locale, { year: "numeric", month: "long", day: "numeric", hour: "numeric", minute: "2-digit" }) ?? ""
  );
}
