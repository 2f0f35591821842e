const UNITS: ReadonlyArray<[seconds: number, suffix: string]> = [
  [31_536_000, "y"],
  [2_592_000, "mo"],
  [86_400, "d"],
  [3_600, "h"],
  [60, "m"],
];

// A unit is used only once more than one of it has passed: 60 s read "60s ago", 90 s "1m ago".
export function notificationAge(date: string, now: number): string {
  const elapsed = Math.floor((now - Date.parse(date)) / 1000);
  if (!Number.isFinite(elapsed)) return "";
  // A clock set back must not show a negative age.
  const seconds = Math.max(0, elapsed);
  for (const [size, suffix] of UNITS) {
    if (seconds / size > 1) return `${Math.floor(seconds / size)}${suffix} ago`;
  }
  return `${seconds}s ago`;
}
