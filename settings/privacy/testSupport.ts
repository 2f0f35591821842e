import { act, cleanup } from "@testing-library/react";
import { vi } from "vitest";
import { dismissToast } from "../../core/notifications/messages";

export { lastToast } from "../../core/settingsHub/testSupport";

// Password checks run real PBKDF2 off the timer queue, so tests on fake clocks wait for
// their outcome with vi.waitFor (which advances the fake clock while polling), giving up
// well before the test time-out so a failure is reported here and not in the next test.
export async function settle(check: () => void): Promise<void> {
  await act(async () => {
    await vi.waitFor(check, { timeout: 3_000, interval: 20 });
  });
}

export function endTest(): void {
  cleanup();
  dismissToast();
  vi.useRealTimers();
  vi.restoreAllMocks();
}
