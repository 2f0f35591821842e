import { afterEach, describe, expect, it } from "vitest";
import { bindRecordsWith, writesOf } from "../testing/records";
import type { Outcome } from "../notifications/outcome";
import { setPlatformForTests } from "../platform";
import { rootRecord } from "../store/rootRecords";
import {
  recordFailedUnlock,
  recordSuccessfulUnlock,
  setParentalControlsEnabled,
  setPasswordLockEnabled,
  storeAppPasswordDigest,
  storeParentalPasswordDigest,
  toggleRestrictedApp,
} from "./lockOperations";

const NOW = 1_700_000_000_000;
const DIGEST = "pbkdf2-sha256$1$AA==$AA==";
const settle = () => new Promise((resolve) => setTimeout(resolve, 0));

afterEach(() => setPlatformForTests(null));

type LockKey = "passwordLock" | "passwordLockout" | "parentalControls";

interface Case {
  name: string;
  stored: Record<string, unknown>;
  run: () => Outcome | void;
  key: LockKey;
  expected: unknown;
  outcome?: Outcome;
}

const cases: Case[] = [
  {
    name: "switching the lock on keeps the digest",
    stored: { passwordLock: { enabled: false, hash: DIGEST } },
    run: () => setPasswordLockEnabled(true),
    key: "passwordLock",
    expected: { enabled: true, hash: DIGEST },
    outcome: { type: "success", message: "Password lock enabled." },
  },
  {
    name: "a new application digest keeps the lock's state",
    stored: { passwordLock: { enabled: true, hash: "old" } },
    run: () => storeAppPasswordDigest(DIGEST),
    key: "passwordLock",
    expected: { enabled: true, hash: DIGEST },
    outcome: { type: "success", message: "Password updated successfully!" },
  },
  {
    name: "a wrong password counts on from counters stored as text",
    stored: { passwordLockout: { attempts: "2", lockoutUntil: null, level: "1" } },
    run: () => recordFailedUnlock(NOW),
    key: "passwordLockout",
    expected: { attempts: 3, lockoutUntil: null, level: 1 },
    outcome: { type: "error", message: "Incorrect password. 2 attempt(s) remaining." },
  },
  {
    name: "the fifth wrong password of the second round locks out for 5 minutes",
    stored: { passwordLockout: { attempts: 4, lockoutUntil: NOW - 1_000, level: 1 } },
    run: () => recordFailedUnlock(NOW),
    key: "passwordLockout",
    expected: { attempts: 0, lockoutUntil: NOW + 300_000, level: 2 },
    outcome: { type: "error", message: "Too many failed attempts. App locked for 5 minute(s)." },
  },
  {
    name: "the right password forgets every failure",
    stored: { passwordLockout: { attempts: 3, lockoutUntil: NOW - 1_000, level: 2 } },
    run: () => recordSuccessfulUnlock(),
    key: "passwordLockout",
    expected: { attempts: 0, lockoutUntil: null, level: 0 },
  },
  {
    name: "a new parental digest keeps the controls' state",
    stored: { parentalControls: { enabled: true, passwordHash: "old", restrictedApps: ["log"] } },
    run: () => storeParentalPasswordDigest(DIGEST),
    key: "parentalControls",
    expected: { enabled: true, passwordHash: DIGEST, restrictedApps: ["log"] },
    outcome: { type: "success", message: "Parental password updated successfully!" },
  },
  {
    name: "parental controls switch on with a password set",
    stored: { parentalControls: { enabled: false, passwordHash: DIGEST, restrictedApps: [] } },
    run: () => setParentalControlsEnabled(true),
    key: "parentalControls",
    expected: { enabled: true, passwordHash: DIGEST, restrictedApps: [] },
    outcome: { type: "success", message: "Parental Controls enabled." },
  },
  {
    name: "a restricted app toggles in the stored list",
    stored: { parentalControls: { enabled: true, passwordHash: DIGEST, restrictedApps: ["log", "timer"] } },
    run: () => toggleRestrictedApp("log"),
    key: "parentalControls",
    expected: { enabled: true, passwordHash: DIGEST, restrictedApps: ["timer"] },
  },
];

describe("lock operations", () => {
  it.each(cases)("$name", async ({ stored, run, key, expected, outcome }) => {
    const fake = await bindRecordsWith(stored);
    expect(run()).toEqual(outcome);
    expect(rootRecord(key).get()).toEqual(expected);
    await settle();
    expect(writesOf(fake, key)).toBe(1);
  });

  it("refuses to switch parental controls on without a password and writes nothing", async () => {
    const fake = await bindRecordsWith({ parentalControls: { enabled: false, passwordHash: null, restrictedApps: ["log"] } });
    expect(setParentalControlsEnabled(true)).toEqual({
      type: "error",
      message: "Please set a password before enabling Parental Controls.",
    });
    expect(rootRecord("parentalControls").get()).toEqual({ enabled: false, passwordHash: null, restrictedApps: ["log"] });
    await settle();
    expect(writesOf(fake, "parentalControls")).toBe(0);
  });
});
