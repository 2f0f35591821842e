import { shiftDayKey } from "../../core/dayLog/dayKeys";
import { rootRecord } from "../../core/store/rootRecords";

// Marks a slot whose request failed or could not be made; it is not asked again that day.
export const FETCH_FAILED = "FETCH_FAILED";

// Days older than this are dropped whenever a tip is written, so the record stays small.
export const KEPT_DAYS = 30;

type TipData = Record<string, unknown>;

const isObject = (value: unknown): value is Record<string, unknown> => typeof value === "object" && value !== null && !Array.isArray(value);

// The cached text or marker of a slot; undefined while the slot is empty.
export function storedTip(tipData: TipData | null | undefined, day: string, slot: string): string | undefined {
  const slots = tipData?.[day];
  const value = isObject(slots) ? slots[slot] : undefined;
  return typeof value === "string" ? value : undefined;
}

const DAY_KEY = /^\d{4}-\d{2}-\d{2}$/;

export function withTip(tipData: TipData | null | undefined, day: string, slot: string, value: string): TipData {
  const oldest = shiftDayKey(day, -KEPT_DAYS);
  const kept = Object.entries(tipData ?? {}).filter(([key]) => !DAY_KEY.test(key) || key >= oldest);
  const slots = tipData?.[day];
  return { ...Object.fromEntries(kept), [day]: { ...(isObject(slots) ? slots : {}), [slot]: value } };
}

// A slot is written once: a value already there (from an earlier reply) stays.
export function storeTip(day: string, slot: string, value: string): void {
  rootRecord("aiTipData").set((tipData) => (storedTip(tipData, day, slot) === undefined ? withTip(tipData, day, slot, value) : tipData));
}
