import { booleanOr, numberOr, objectReader, optionalNumber, optionalTextList, textOrNull, withFields, type RecordSpec } from "./recordSpec";

// The app lock: `hash` is the password digest; the password itself is never kept.
// Every writer writes both fields, so a missing one reads as off / not set.
export interface PasswordLock {
  enabled: boolean;
  hash: string | null;
}

// Failed unlock attempts of the current round, the end of a running lock-out (ms since
// 1970) and how many lock-outs happened since the last successful unlock.
export interface PasswordLockout {
  attempts: number;
  lockoutUntil: number | null;
  level: number;
}

export interface ParentalControls {
  enabled: boolean;
  passwordHash: string | null;
  // Navigation keys shown as restricted.
  restrictedApps: string[];
}

const defaultPasswordLock = (): PasswordLock => ({ enabled: false, hash: null });
const defaultPasswordLockout = (): PasswordLockout => ({ attempts: 0, lockoutUntil: null, level: 0 });
const defaultParentalControls = (): ParentalControls => ({ enabled: false, passwordHash: null, restrictedApps: [] });

export const passwordLockRecord: RecordSpec<PasswordLock> = {
  defaultValue: defaultPasswordLock,
  read: objectReader(defaultPasswordLock, (stored) =>
    withFields(stored, { enabled: booleanOr(stored.enabled, false), hash: textOrNull(stored.hash) }),
  ),
};

export const passwordLockoutRecord: RecordSpec<PasswordLockout> = {
  defaultValue: defaultPasswordLockout,
  read: objectReader(defaultPasswordLockout, (stored) =>
    withFields(stored, {
      attempts: numberOr(stored.attempts, 0),
      lockoutUntil: optionalNumber(stored.lockoutUntil) ?? null,
      level: numberOr(stored.level, 0),
    }),
  ),
};

export const parentalControlsRecord: RecordSpec<ParentalControls> = {
  defaultValue: defaultParentalControls,
  read: objectReader(defaultParentalControls, (stored) =>
    withFields(stored, {
      enabled: booleanOr(stored.enabled, false),
      passwordHash: textOrNull(stored.passwordHash),
      restrictedApps: optionalTextList(stored.restrictedApps) ?? [],
    }),
  ),
};
