// The only writers of the lock records: the application password and its lock-out
// counters, and the parental controls.
import { isRefused, refused, succeeded, type Outcome } from "../notifications/outcome";
import { rootRecord } from "../store/rootRecords";
import { onFail, onUnlock } from "./lockout";
import { parentalControlsSwitched, withRestrictedAppToggled } from "./lockTransforms";

export function setPasswordLockEnabled(enabled: boolean): Outcome {
  rootRecord("passwordLock").set((lock) => ({ ...lock, enabled }));
  return succeeded(`Password lock ${enabled ? "enabled" : "disabled"}.`);
}

// Takes the digest, never the password.
export function storeAppPasswordDigest(hash: string): Outcome {
  rootRecord("passwordLock").set((lock) => ({ ...lock, hash }));
  return succeeded("Password updated successfully!");
}

// A wrong application password is counted; the fifth of a round starts a lock-out.
export function recordFailedUnlock(now: number): Outcome {
  const failure = onFail(rootRecord("passwordLockout").get(), now);
  rootRecord("passwordLockout").set(failure.lockout);
  return refused(failure.message);
}

export function recordSuccessfulUnlock(): void {
  rootRecord("passwordLockout").set(onUnlock());
}

export function storeParentalPasswordDigest(passwordHash: string): Outcome {
  rootRecord("parentalControls").set((controls) => ({ ...controls, passwordHash }));
  return succeeded("Parental password updated successfully!");
}

// Refused, and nothing written, when switching on without a parental password.
export function setParentalControlsEnabled(enabled: boolean): Outcome {
  const result = parentalControlsSwitched(rootRecord("parentalControls").get(), enabled);
  if (!isRefused(result.outcome)) rootRecord("parentalControls").set(result.controls);
  return result.outcome;
}

export function toggleRestrictedApp(viewKey: string): void {
  rootRecord("parentalControls").set((controls) => withRestrictedAppToggled(controls, viewKey));
}
