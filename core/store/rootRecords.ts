import { useSyncExternalStore } from "react";
import { defaultRecord, recordKeys, recordSpec, type RecordKey, type Records, type RecordValue } from "../records/schema";
import { dayRecord } from "./dayRecord";
import { persistentRecord, type RecordBinding } from "./persistentRecord";

type RootBindings = { [K in RecordKey]: RecordBinding<Records[K]> };

let bindings: RootBindings | null = null;

type DayRecordBinding = RecordBinding<Record<string, unknown>>;

function bind<K extends RecordKey>(key: K): RecordBinding<RecordValue<K>> {
  const spec = recordSpec(key);
  if (!spec.byDay) return persistentRecord(key, defaultRecord(key), { read: spec.read });
  // The schema marks only records whose members are days as byDay.
  const days: DayRecordBinding = dayRecord(key, defaultRecord(key) as Record<string, unknown>, spec.read as (stored: unknown) => Record<string, unknown>);
  return days as unknown as RecordBinding<RecordValue<K>>;
}

// Made once, before the shell mounts, for the whole run.
export function bindRootRecords(): RootBindings {
  const made: Partial<Record<RecordKey, unknown>> = {};
  for (const key of recordKeys) made[key] = bind(key);
  bindings = made as RootBindings;
  return bindings;
}

// Operations change records through this; views read them with useRecordValue.
export function rootRecord<K extends RecordKey>(key: K): RecordBinding<Records[K]> {
  if (!bindings) throw new Error("Records used before bindRootRecords()");
  return bindings[key];
}

// The record's current value; the view draws again whenever it changes.
export function useRecordValue<K extends RecordKey>(key: K): Records[K] {
  const binding = rootRecord(key);
  return useSyncExternalStore(binding.subscribe, binding.get, binding.get);
}
