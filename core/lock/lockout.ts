import type { PasswordLockout } from "../records/lock";

export const MAX_ATTEMPTS = 5;
// Lock-out lengths for the first, second, third and every further round of failures.
export const LOCKOUT_SECONDS = [60, 300, 900, 3600] as const;

export interface FailureOutcome {
  lockout: PasswordLockout;
  message: string;
}

// Stored counters may be missing or typed text; anything unusable counts as 0.
function count(value: unknown): number {
  const n = Number(value);
  return Number.isFinite(n) && n > 0 ? Math.floor(n) : 0;
}

export function lockoutEnd(lockout: Partial<PasswordLockout> | null | undefined): number | null {
  const until = lockout?.lockoutUntil;
  if (until === null || until === undefined) return null;
  const n = Number(until);
  return Number.isFinite(n) ? n : null;
}

// A wrong application password: counted, and every fifth one of a round locks the app out.
export function onFail(previous: Partial<PasswordLockout> | null | undefined, now: number): FailureOutcome {
  const attempts = count(previous?.attempts) + 1;
  const level = count(previous?.level);
  if (attempts >= MAX_ATTEMPTS) {
    const nextLevel = level + 1;
    const seconds = LOCKOUT_SECONDS[Math.min(nextLevel - 1, LOCKOUT_SECONDS.length - 1)];
    return {
      lockout: { attempts: 0, lockoutUntil: now + seconds * 1000, level: nextLevel },
      message: `Too many failed attempts. App locked for ${seconds / 60} minute(s).`,
    };
  }
  return {
    lockout: { attempts, lockoutUntil: lockoutEnd(previous), level },
    message: `Incorrect password. ${MAX_ATTEMPTS - attempts} attempt(s) remaining.`,
  };
}

// A correct password forgets every failure and lock-out level.
export function onUnlock(): PasswordLockout {
  return { attempts: 0, lockoutUntil: null, level: 0 };
}

export function isLockedOut(lockout: Partial<PasswordLockout> | null | undefined, now: number): boolean {
  const until = lockoutEnd(lockout);
  return until !== null && until > now;
}

export function remainingSeconds(lockoutUntil: number, now: number): number {
  return Math.max(0, Math.round((lockoutUntil - now) / 1000));
}

// "mm:ss", each part at least two digits (an hour's lock-out starts at "60:00").
export function formatCountdown(seconds: number): string {
  const pad = (n: number) => String(n).padStart(2, "0");
  return `${pad(Math.floor(seconds / 60))}:${pad(seconds % 60)}`;
}
