// Password digests: PBKDF2-HMAC-SHA256 with a random salt per password, stored as one
// self-describing text "pbkdf2-sha256$<iterations>$<salt b64>$<hash b64>".
// Kept free of build settings so tools outside the app (tests) can make digests too.
// Verification always uses the count stored in the digest, so lowering the count for new
// digests never locks anyone out of an older one.

const SCHEME = "pbkdf2-sha256";
export const DIGEST_ITERATIONS = 600_000;
const SALT_BYTES = 16;
const HASH_BYTES = 32;
// Each unlock attempt costs the stored count; beyond a few times ours it takes seconds,
// and no digest this program writes has more.
const MAX_ITERATIONS = 4 * DIGEST_ITERATIONS;
let newDigestIterations = DIGEST_ITERATIONS;

// A count that verification would refuse must not be written either.
function usableIterations(iterations: number): number {
  if (!Number.isInteger(iterations) || iterations < 1 || iterations > MAX_ITERATIONS) {
    throw new RangeError(`Not a usable iteration count: ${iterations}`);
  }
  return iterations;
}

interface ParsedDigest {
  iterations: number;
  salt: Uint8Array<ArrayBuffer>;
  hash: Uint8Array<ArrayBuffer>;
}

function toBase64(bytes: Uint8Array): string {
  let text = "";
  for (const byte of bytes) text += String.fromCharCode(byte);
  return btoa(text);
}

function fromBase64(text: string): Uint8Array<ArrayBuffer> | null {
  try {
    const raw = atob(text);
    const bytes = new Uint8Array(raw.length);
    for (let i = 0; i < raw.length; i++) bytes[i] = raw.charCodeAt(i);
    return bytes;
  } catch {
    return null;
  }
}

function parseDigest(stored: string): ParsedDigest | null {
  const parts = stored.split("$");
  if (parts.length !== 4 || parts[0] !== SCHEME || !/^[1-9]\d*$/.test(parts[1])) return null;
  const iterations = Number(parts[1]);
  const salt = fromBase64(parts[2]);
  const hash = fromBase64(parts[3]);
  if (iterations > MAX_ITERATIONS || !salt || salt.length === 0 || !hash || hash.length !== HASH_BYTES) return null;
  return { iterations, salt, hash };
}

async function derive(password: string, pepper: string, salt: Uint8Array<ArrayBuffer>, iterations: number) {
  const key = await crypto.subtle.importKey("raw", new TextEncoder().encode(password + pepper), "PBKDF2", false, [
    "deriveBits",
  ]);
  const bits = await crypto.subtle.deriveBits({ name: "PBKDF2", hash: "SHA-256", salt, iterations }, key, HASH_BYTES * 8);
  return new Uint8Array(bits);
}

// Every byte is compared whatever the first difference, so timing tells nothing about the hash.
export function constantTimeEqual(a: Uint8Array, b: Uint8Array): boolean {
  if (a.length !== b.length) return false;
  let difference = 0;
  for (let i = 0; i < a.length; i++) difference |= a[i] ^ b[i];
  return difference === 0;
}

// The count new digests get when the caller names none. Test runs lower it, since the real
// count costs a noticeable fraction of a second per digest; null restores the real one.
export function setDefaultDigestIterations(iterations: number | null): void {
  newDigestIterations = iterations === null ? DIGEST_ITERATIONS : usableIterations(iterations);
}

export async function createPasswordDigest(
  password: string,
  pepper: string,
  iterations: number = newDigestIterations,
): Promise<string> {
  usableIterations(iterations);
  const salt = crypto.getRandomValues(new Uint8Array(SALT_BYTES));
  const hash = await derive(password, pepper, salt, iterations);
  return [SCHEME, iterations, toBase64(salt), toBase64(hash)].join("$");
}

// A stored value in any other form (missing, or an old 32-bit string hash) never matches.
export async function matchesPasswordDigest(
  password: string,
  stored: string | null | undefined,
  pepper: string,
): Promise<boolean> {
  if (typeof stored !== "string") return false;
  const parsed = parseDigest(stored);
  if (!parsed) return false;
  const hash = await derive(password, pepper, parsed.salt, parsed.iterations);
  return constantTimeEqual(hash, parsed.hash);
}
