import { useEffect, useReducer, useRef, useState, type FormEvent } from "react";
import { Lock } from "lucide-react";
import { recordFailedUnlock, recordSuccessfulUnlock } from "../../core/lock/lockOperations";
import * as lockout from "../../core/lock/lockout";
import { showOutcome } from "../../core/notifications/outcome";
import { useRecordValue } from "../../core/store/rootRecords";
import { LogoMark } from "../../core/ui/LogoMark";
import { HiddenUserName } from "./HiddenUserName";
import { usePasswordCheck } from "./usePasswordCheck";
import { useShake } from "./useShake";

export interface LockScreenProps {
  // Marks the shell unlocked for the rest of the run.
  onUnlock: () => void;
}

// Redraws every second while a lock-out runs, and once more the moment it ends.
function useLockoutTicks(until: number | null): void {
  const [, tick] = useReducer((n: number) => n + 1, 0);
  useEffect(() => {
    if (until === null) return;
    const left = until - Date.now();
    if (left <= 0) return;
    const interval = setInterval(tick, 1000);
    const end = setTimeout(tick, left + 1);
    return () => {
      clearInterval(interval);
      clearTimeout(end);
    };
  }, [until]);
}

export function LockScreen({ onUnlock }: LockScreenProps) {
  const passwordLock = useRecordValue("passwordLock");
  const until = lockout.lockoutEnd(useRecordValue("passwordLockout"));
  useLockoutTicks(until);
  const now = Date.now();
  const isLockedOut = until !== null && until > now;

  return (
    <div
      data-no-context="true"
      className="fixed inset-0 z-[90] flex items-center justify-center bg-[#111827] p-4 text-gray-100"
    >
      <div className="animate-fade-in flex w-full max-w-sm flex-col items-center text-center">
        {isLockedOut ? (
          <>
            <Lock aria-hidden="true" className="h-14 w-14 text-red-500" />
            <h1 className="mt-5 text-2xl font-bold">Application Locked</h1>
            <p className="mt-2 text-gray-400">Too many incorrect password attempts. Please try again in:</p>
            <p data-testid="lockout-countdown" className="mt-4 font-mono text-4xl font-semibold text-red-400">
              {lockout.formatCountdown(lockout.remainingSeconds(until, now))}
            </p>
          </>
        ) : (
          <UnlockForm
            storedHash={passwordLock.hash}
            onCorrect={() => {
              recordSuccessfulUnlock();
              onUnlock();
            }}
            onWrong={() => showOutcome(recordFailedUnlock(Date.now()))}
          />
        )}
      </div>
    </div>
  );
}

interface UnlockFormProps {
  storedHash: string | null;
  onCorrect: () => void;
  onWrong: () => void;
}

function UnlockForm({ storedHash, onCorrect, onWrong }: UnlockFormProps) {
  const [password, setPassword] = useState("");
  const [isBusy, check] = usePasswordCheck();
  const [isShaking, shake] = useShake();
  const field = useRef<HTMLInputElement>(null);

  const submit = async (event: FormEvent) => {
    event.preventDefault();
    if (isBusy) return;
    const matches = await check(password, storedHash);
    if (matches === null) return;
    if (matches) {
      onCorrect();
      return;
    }
    setPassword("");
    shake();
    onWrong();
    field.current?.focus();
  };

  return (
    <form onSubmit={submit} className={`flex w-full flex-col items-center ${isShaking ? "animate-shake" : ""}`}>
      <LogoMark className="h-16 w-16" />
      <h1 className="mt-5 text-2xl font-bold">Application Locked</h1>
      <p className="mt-2 text-gray-400">Please enter your password to continue.</p>
      <HiddenUserName value="ytepccn_nzjt" />
      <input
        ref={field}
        type="password"
        name="password"
        autoComplete="current-password"
        placeholder="Password"
        aria-label="Password"
        autoFocus
        value={password}
        readOnly={isBusy}
        onChange={(event) => setPassword(event.target.value)}
        className="mt-6 w-full rounded-xl border border-gray-600 bg-gray-800 px-4 py-3 text-gray-100 placeholder-gray-500 outline-none focus:border-teal-400"
      />
      <button
        type="submit"
        disabled={isBusy}
        aria-busy={isBusy}
        className="mt-4 w-full rounded-xl bg-teal-500 px-4 py-3 font-semibold text-gray-900 transition-colors hover:bg-teal-400 disabled:cursor-wait disabled:opacity-60"
      >
        {isBusy ? "Unlocking..." : "Unlock"}
      </button>
    </form>
  );
}
