import { afterEach, describe, expect, it, vi } from "vitest";
import {
  constantTimeEqual,
  createPasswordDigest,
  DIGEST_ITERATIONS,
  matchesPasswordDigest,
  setDefaultDigestIterations,
} from "./passwordHashing";
import { hasDigest, passwordDigest, verifyPassword } from "./passwordDigest";
import { TEST_DIGEST_ITERATIONS } from "../testing/setup";

const PEPPER = "tumbo-pepper";
const b64 = (text: string) => Buffer.from(text, "utf8").toString("base64");
// The digest of the old 32-bit string hash (h = h * 31 + c over password + pepper).
function legacyDigest(password: string): string {
  let h = 0;
  for (const c of password + PEPPER) h = (Math.imul(h, 31) + c.charCodeAt(0)) | 0;
  return btoa(String(h));
}

afterEach(() => {
  setDefaultDigestIterations(TEST_DIGEST_ITERATIONS);
});

describe("passwordDigest", () => {
  it("round-trips and rejects other passwords", async () => {
    const digest = await passwordDigest("correct horse");
    expect(await verifyPassword("correct horse", digest)).toBe(true);
    for (const wrong of ["correct hors", "Correct horse", "correct horse ", ""]) {
      expect(await verifyPassword(wrong, digest)).toBe(false);
    }
  });

  it("handles the empty and non-Latin passwords", async () => {
    const empty = await passwordDigest("");
    expect(await verifyPassword("", empty)).toBe(true);
    const emoji = await passwordDigest("pässwörd🔒");
    expect(await verifyPassword("pässwörd🔒", emoji)).toBe(true);
    expect(await verifyPassword("passwörd🔒", emoji)).toBe(false);
  });

  it("salts every digest, in the self-describing form", async () => {
    const [a, b] = await Promise.all([passwordDigest("secret1", 3), passwordDigest("secret1", 3)]);
    expect(a).not.toBe(b);
    const [scheme, iterations, salt, hash] = a.split("$");
    expect(scheme).toBe("pbkdf2-sha256");
    expect(iterations).toBe("3");
    expect(Buffer.from(salt, "base64")).toHaveLength(16);
    expect(Buffer.from(hash, "base64")).toHaveLength(32);
  });

  it("stores neither the password, the pepper nor an encoding of them", async () => {
    const password = "hunter22";
    const digest = await passwordDigest(password);
    for (const leak of [password, PEPPER, b64(password), b64(password + PEPPER), b64(PEPPER), legacyDigest(password)]) {
      expect(digest).not.toContain(leak);
    }
    const decoded = digest.split("$").slice(2).map((part) => Buffer.from(part, "base64").toString("latin1"));
    for (const part of decoded) {
      expect(part).not.toContain(password);
      expect(part).not.toContain(PEPPER);
    }
  });

  it("verifies with the count stored in the digest, not the current default", async () => {
    const digest = await passwordDigest("secret1", 5);
    setDefaultDigestIterations(7);
    expect(await verifyPassword("secret1", digest)).toBe(true);
    expect((await passwordDigest("secret1")).split("$")[1]).toBe("7");
  });

  it("still finds a changed stored iteration count wrong", async () => {
    const digest = await passwordDigest("secret1");
    const [scheme, , salt, hash] = digest.split("$");
    expect(await verifyPassword("secret1", [scheme, 1000, salt, hash].join("$"))).toBe(false);
  });

  it.each([
    ["no digest", null],
    ["empty text", ""],
    ["an old 32-bit digest of the same password", legacyDigest("secret1")],
    ["another scheme", "sha1$600000$AAAA$AAAA"],
    ["a zero iteration count", "pbkdf2-sha256$0$AAAAAAAAAAAAAAAAAAAAAA==$" + "A".repeat(43) + "="],
    ["an absurd iteration count", "pbkdf2-sha256$99999999999$AAAAAAAAAAAAAAAAAAAAAA==$" + "A".repeat(43) + "="],
    ["a short hash", "pbkdf2-sha256$600000$AAAAAAAAAAAAAAAAAAAAAA==$AAAA"],
    ["broken Base64", "pbkdf2-sha256$600000$!!!$!!!"],
  ])("never matches %s", async (_case, stored) => {
    expect(await verifyPassword("secret1", stored)).toBe(false);
  });

  it.each([
    [null, false],
    ["", false],
    ["anything", true],
  ])("hasDigest(%j) is %s", (stored, expected) => {
    expect(hasDigest(stored)).toBe(expected);
  });
});

// The tests run with a lowered default (see the test setup); these are about the real count.
describe("the real iteration count", () => {
  it("is the default of new digests, which then verify", async () => {
    setDefaultDigestIterations(null);
    expect(DIGEST_ITERATIONS).toBe(600_000);
    const digest = await passwordDigest("correct horse");
    expect(digest).toMatch(/^pbkdf2-sha256\$600000\$/);
    expect(await verifyPassword("correct horse", digest)).toBe(true);
  });

  // Made once with Node's own PBKDF2 (salt "fenruda-kat-salt"), as a stored digest.
  const STORED = "pbkdf2-sha256$600000$ZmVucnVkYS1rYXQtc2FsdA==$5GCA3up9/4vKU+y0HdFHjdV7ibcgr8wLa5xs3O4C2yI=";

  it("a digest stored with it still verifies whatever the current default", async () => {
    expect(await matchesPasswordDigest("blue-heron", STORED, PEPPER)).toBe(true);
  });

  // Such a count would make every unlock attempt take seconds; it is refused before deriving.
  it.each([2_400_001, 10_000_000])("a stored count of %s is refused without deriving", async (count) => {
    const derive = vi.spyOn(crypto.subtle, "deriveBits");
    expect(await matchesPasswordDigest("blue-heron", STORED.replace("$600000$", `$${count}$`), PEPPER)).toBe(false);
    expect(derive).not.toHaveBeenCalled();
    derive.mockRestore();
  });
});

describe("iteration counts for new digests", () => {
  it.each([0, -1, 1.5, Number.NaN, 2_400_001])("refuses %s", async (count) => {
    await expect(createPasswordDigest("secret1", PEPPER, count)).rejects.toThrow(RangeError);
    expect(() => setDefaultDigestIterations(count)).toThrow(RangeError);
  });
});

describe("constantTimeEqual", () => {
  it.each([
    [[1, 2, 3], [1, 2, 3], true],
    [[1, 2, 3], [1, 2, 4], false],
    [[9, 2, 3], [1, 2, 3], false],
    [[1, 2], [1, 2, 3], false],
    [[], [], true],
  ])("%j vs %j → %s", (a, b, expected) => {
    expect(constantTimeEqual(Uint8Array.from(a), Uint8Array.from(b))).toBe(expected);
  });
});
