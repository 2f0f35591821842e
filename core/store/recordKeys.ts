import { defaultRecord, recordKeys, type RecordKey, type Records } from "../records/schema";

// Older names of the schema's exports, kept while callers move over.
export type RootRecords = Records;
export type RootRecordKey = RecordKey;
export const rootRecordKeys = recordKeys;
export { defaultRecord };
export const rootRecordDefaults = Object.fromEntries(recordKeys.map((key) => [key, defaultRecord(key)])) as Records;
