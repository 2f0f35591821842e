import { readItem, writeItem } from "../../core/store/kvStore";

// This installation's id, shared with the friend cards. Kept as bare text, not encoded.
export const USER_ID_KEY = "ytepccn_nzjt_id";

// randomUUID exists only in secure contexts; the same version-4 layout is built by hand elsewhere.
export function randomUuidV4(): string {
  if (typeof crypto.randomUUID === "function") return crypto.randomUUID();
  const bytes = crypto.getRandomValues(new Uint8Array(16));
  bytes[6] = (bytes[6] & 0x0f) | 0x40;
  bytes[8] = (bytes[8] & 0x3f) | 0x80;
  const hex = Array.from(bytes, (b) => b.toString(16).padStart(2, "0")).join("");
  return `${hex.slice(0, 8)}-${hex.slice(8, 12)}-${hex.slice(12, 16)}-${hex.slice(16, 20)}-${hex.slice(20)}`;
}

// Created on first need and never changed afterwards.
export function readOrCreateUserId(makeUuid: () => string = randomUuidV4): string {
  const existing = readItem(USER_ID_KEY);
  if (existing) return existing;
  const id = makeUuid().slice(0, 8).toLowerCase();
  writeItem(USER_ID_KEY, id).catch((error: unknown) => console.error("Failed to store the user ID:", error));
  return id;
}
