import { useEffect } from "react";
import type { ShellHookState } from "../../../core/shell/featureDescription";
import { startAutomaticBackups } from "./automaticBackupSchedule";

// The daily copy of the records, for the whole run once the shell is ready.
export function useAutomaticBackups({ isReady }: ShellHookState): void {
  useEffect(() => (isReady ? startAutomaticBackups() : undefined), [isReady]);
}
