import { describe, expect, it } from "vitest";
import { formatCountdown, isLockedOut, onFail, onUnlock, remainingSeconds } from "./lockout";
import type { PasswordLockout } from "../records/lock";

const NOW = 1_700_000_000_000;
const fresh: PasswordLockout = { attempts: 0, lockoutUntil: null, level: 0 };

// Runs n failures in a row, each at `now`, and returns the last outcome.
function failTimes(n: number, start: Partial<PasswordLockout> = fresh, now = NOW) {
  let lockout: Partial<PasswordLockout> = start;
  let message = "";
  for (let i = 0; i < n; i++) ({ lockout, message } = onFail(lockout, now));
  return { lockout, message };
}

describe("onFail", () => {
  it.each([
    [1, 4],
    [2, 3],
    [3, 2],
    [4, 1],
  ])("failure %i leaves %i attempt(s)", (n, remaining) => {
    const { lockout, message } = failTimes(n);
    expect(message).toBe(`Incorrect password. ${remaining} attempt(s) remaining.`);
    expect(lockout).toEqual({ attempts: n, lockoutUntil: null, level: 0 });
  });

  it("locks for 1 minute at the fifth failure and starts a new round", () => {
    const { lockout, message } = failTimes(5);
    expect(message).toBe("Too many failed attempts. App locked for 1 minute(s).");
    expect(lockout).toEqual({ attempts: 0, lockoutUntil: NOW + 60_000, level: 1 });
    expect(formatCountdown(remainingSeconds(lockout.lockoutUntil!, NOW))).toBe("01:00");
  });

  it.each([
    [1, 1],
    [2, 5],
    [3, 15],
    [4, 60],
    [5, 60],
    [9, 60],
  ])("round %i locks for %i minute(s)", (round, minutes) => {
    const { lockout, message } = failTimes(5 * round);
    expect(message).toBe(`Too many failed attempts. App locked for ${minutes} minute(s).`);
    expect(lockout).toEqual({ attempts: 0, lockoutUntil: NOW + minutes * 60_000, level: round });
  });

  it("keeps an ended lock-out's level until a correct password", () => {
    const afterTwoRounds = failTimes(10).lockout;
    const laterFailures = failTimes(4, afterTwoRounds, NOW + 3_600_000).lockout;
    expect(laterFailures).toMatchObject({ attempts: 4, level: 2 });
    expect(onFail(laterFailures, NOW + 3_600_000).message).toBe("Too many failed attempts. App locked for 15 minute(s).");
  });

  it("a correct password resets the level, so the next round locks for 1 minute again", () => {
    failTimes(15);
    const reset = onUnlock();
    expect(reset).toEqual(fresh);
    expect(failTimes(5, reset).message).toBe("Too many failed attempts. App locked for 1 minute(s).");
  });

  it.each([
    ["an empty record", {}, { attempts: 1, lockoutUntil: null, level: 0 }],
    ["null", null, { attempts: 1, lockoutUntil: null, level: 0 }],
    ["typed text counters", { attempts: "3", level: "1", lockoutUntil: null }, { attempts: 4, lockoutUntil: null, level: 1 }],
    ["garbage counters", { attempts: "x", level: -4, lockoutUntil: "soon" }, { attempts: 1, lockoutUntil: null, level: 0 }],
  ])("reads %s sensibly", (_case, stored, expected) => {
    expect(onFail(stored as Partial<PasswordLockout>, NOW).lockout).toEqual(expected);
  });
});

describe("countdown", () => {
  it.each([
    [60_000, "01:00"],
    [59_400, "00:59"],
    [59_600, "01:00"],
    [3_600_000, "60:00"],
    [754_000, "12:34"],
    [400, "00:00"],
    [-5_000, "00:00"],
  ])("%i ms left shows %s", (left, shown) => {
    expect(formatCountdown(remainingSeconds(NOW + left, NOW))).toBe(shown);
  });

  it.each([
    [{ lockoutUntil: NOW + 1 }, true],
    [{ lockoutUntil: NOW }, false],
    [{ lockoutUntil: null }, false],
    [{ lockoutUntil: String(NOW + 5_000) as unknown as number }, true],
    [undefined, false],
  ])("isLockedOut(%j)", (lockout, expected) => {
    expect(isLockedOut(lockout, NOW)).toBe(expected);
  });
});
