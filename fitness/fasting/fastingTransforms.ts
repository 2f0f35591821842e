import type { FastingData } from "../../core/records/fasting";

const MINUTE_MS = 60_000;
const HOUR_MS = 60 * MINUTE_MS;
const LONGEST_FAST_MINUTES = 24 * 60;

// Eating windows of the preset fasts, in hours; the fast fills the rest of the day.
export const PRESET_EATING_HOURS = [8, 6, 4] as const;
export type PresetEatingHours = (typeof PRESET_EATING_HOURS)[number];

export const presetLabel = (eatingHours: number) => `${24 - eatingHours}:${eatingHours}`;

// The four fields that starting or stopping rewrites; the count is not among them.
export type FastFields = Pick<FastingData, "active" | "plan" | "startTime" | "endTime">;

const running = (plan: string, now: Date, lengthMs: number): FastFields => ({
  active: true,
  plan,
  startTime: now.toISOString(),
  endTime: new Date(now.getTime() + lengthMs).toISOString(),
});

export const presetFast = (eatingHours: PresetEatingHours, now: Date): FastFields =>
  running(presetLabel(eatingHours), now, (24 - eatingHours) * HOUR_MS);

export interface CustomDuration {
  hours: number;
  minutes: number;
}

const WHOLE = /^[+-]?\d+$/;
const NUMBER = /^[+-]?(\d+([.,]\d*)?|[.,]\d+)$/;

// A field that is blank or not a number at all counts as 0. A negative or fractional
// number is refused rather than read some other way than the person meant; minutes past
// 59 simply add up (1 h 75 min is 135 minutes).
function readField(text: string): number | null {
  const trimmed = text.trim();
  if (!NUMBER.test(trimmed)) return 0;
  if (!WHOLE.test(trimmed)) return null;
  const value = Number(trimmed);
  return value >= 0 ? value : null;
}

// Null when the fields give no fast from 1 minute to 24 hours.
export function readCustomDuration(hoursText: string, minutesText: string): CustomDuration | null {
  const hours = readField(hoursText);
  const minutes = readField(minutesText);
  if (hours === null || minutes === null) return null;
  const total = hours * 60 + minutes;
  return total > 0 && total <= LONGEST_FAST_MINUTES ? { hours, minutes } : null;
}

export const customFast = ({ hours, minutes }: CustomDuration, now: Date): FastFields =>
  running(`Custom (${hours}h ${minutes}m)`, now, (hours * 60 + minutes) * MINUTE_MS);

const NO_FAST: FastFields = { active: false, plan: null, startTime: null, endTime: null };

// Starting and stopping leave the count as it was, absent included.
const replaceFast = (data: FastingData, fast: FastFields): FastingData => ({ ...data, ...fast });

export const withFastStarted = replaceFast;
export const withFastStopped = (data: FastingData) => replaceFast(data, NO_FAST);

export const completedCount = (data: FastingData) => data.completedFastsCount ?? 0;

export const withFastCompleted = (data: FastingData): FastingData => ({
  ...withFastStopped(data),
  completedFastsCount: completedCount(data) + 1,
});

const momentMs = (moment: string | null) => (moment === null ? Number.NaN : Date.parse(moment));

// A running fast whose end moment has come. One whose end cannot be read never comes
// due: it is not known to have run its course, and the person can still stop it.
export function isFastDue(data: FastingData, now: number): boolean {
  if (!data.active) return false;
  const end = momentMs(data.endTime);
  return Number.isFinite(end) && now >= end;
}

// Names one fast, so a completion is announced once for it and a new fast is not
// mistaken for the one just completed.
export const fastIdentity = (data: FastingData) => `${data.startTime ?? ""}|${data.endTime ?? ""}`;

const pad2 = (n: number) => String(n).padStart(2, "0");

// Whole seconds left as hh:mm:ss; nothing left (or less) reads 00:00:00.
export function countdownText(remainingMs: number): string {
  const seconds = Math.max(0, Math.floor(remainingMs / 1000));
  return `${pad2(Math.floor(seconds / 3600))}:${pad2(Math.floor(seconds / 60) % 60)}:${pad2(seconds % 60)}`;
}

// How much of the fast is behind, from 0 to 100.
export function elapsedPercent(remainingMs: number, totalMs: number): number {
  if (!(totalMs > 0)) return remainingMs > 0 ? 0 : 100;
  return Math.min(100, Math.max(0, 100 - (remainingMs / totalMs) * 100));
}

export interface Countdown {
  text: string;
  percent: number;
}

// Null for a fast whose moments cannot be read.
export function countdown(data: FastingData, now: number): Countdown | null {
  const start = momentMs(data.startTime);
  const end = momentMs(data.endTime);
  if (!Number.isFinite(start) || !Number.isFinite(end)) return null;
  return { text: countdownText(end - now), percent: elapsedPercent(end - now, end - start) };
}
