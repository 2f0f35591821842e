const twoDigits = (n: number) => String(n).padStart(2, "0");

// Stopwatch reading: minutes are never wrapped into hours, so 90 minutes read 90:00.00.
export function formatStopwatchTime(ms: number): string {
  const whole = Math.max(0, Math.floor(ms));
  const minutes = Math.floor(whole / 60_000);
  const seconds = Math.floor((whole % 60_000) / 1000);
  const hundredths = Math.floor((whole % 1000) / 10);
  return `${twoDigits(minutes)}:${twoDigits(seconds)}.${twoDigits(hundredths)}`;
}

// Interval timer reading of whole seconds, minutes again unwrapped.
export function formatClockSeconds(totalSeconds: number): string {
  const whole = Math.max(0, Math.floor(totalSeconds));
  return `${twoDigits(Math.floor(whole / 60))}:${twoDigits(whole % 60)}`;
}
