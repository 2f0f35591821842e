import { useSyncExternalStore } from "react";
import { persistentRecord, type RecordBinding, type RecordUpdate } from "./persistentRecord";
import { defaultRecord, rootRecordKeys, type RootRecordKey, type RootRecords } from "./recordKeys";

type RootBindings = { [K in RootRecordKey]: RecordBinding<RootRecords[K]> };

let bindings: RootBindings | null = null;

// Made once, before the shell mounts, for the whole run.
export function bindRootRecords(): RootBindings {
  const made = {} as Record<RootRecordKey, RecordBinding<unknown>>;
  for (const key of rootRecordKeys) made[key] = persistentRecord(key, defaultRecord(key));
  bindings = made as RootBindings;
  return bindings;
}

export function rootRecord<K extends RootRecordKey>(key: K): RecordBinding<RootRecords[K]> {
  if (!bindings) throw new Error("Records used before bindRootRecords()");
  return bindings[key];
}

// Views read a record and change it through its setter; every reader follows.
export function useRecord<K extends RootRecordKey>(key: K): [RootRecords[K], (update: RecordUpdate<RootRecords[K]>) => void] {
  const binding = rootRecord(key);
  const value = useSyncExternalStore(binding.subscribe, binding.get, binding.get);
  return [value, binding.set];
}
