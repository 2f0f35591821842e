import { shiftDayKey } from "../../core/dayLog/dayKeys";
import type { AiTipData } from "../../core/records/ai";

// Marks a slot whose request failed or could not be made; it is not asked again that day.
export const FETCH_FAILED = "FETCH_FAILED";

// Days older than this are dropped whenever a tip is written, so the record stays small.
export const KEPT_DAYS = 30;

// The cached text or marker of a slot; undefined while the slot is empty.
export function storedTip(tipData: AiTipData, day: string, slot: string): string | undefined {
  return tipData[day]?.[slot];
}

const DAY_KEY = /^\d{4}-\d{2}-\d{2}$/;

export function withTip(tipData: AiTipData, day: string, slot: string, value: string): AiTipData {
  const oldest = shiftDayKey(day, -KEPT_DAYS);
  const kept = Object.entries(tipData).filter(([key]) => !DAY_KEY.test(key) || key >= oldest);
  return { ...Object.fromEntries(kept), [day]: { ...tipData[day], [slot]: value } };
}

// A slot is written once: a value already there (from an earlier reply) stays, and the
// record is then returned unchanged.
export function withFirstTip(tipData: AiTipData, day: string, slot: string, value: string): AiTipData {
  return storedTip(tipData, day, slot) === undefined ? withTip(tipData, day, slot, value) : tipData;
}
