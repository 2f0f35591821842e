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

// The short form shown and shared: the UUID's first group, in lower case.
export function userIdOf(uuid: string): string {
  return uuid.slice(0, 8).toLowerCase();
}
