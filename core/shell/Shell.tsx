import { useEffect, useRef } from "react";
import { useReminders } from "../notifications/useReminders";
import { useRecord } from "../store/rootRecords";
import { Toast } from "../ui/Toast";
import { backgroundStyle } from "./backgroundStyle";
import { coversWindow, FullWindowView } from "./FullWindowView";
import { MainLayout } from "./MainLayout";
import { SharedWindows } from "./SharedWindows";
import { LockScreenSlot } from "./slots";
import { Splash } from "./Splash";
import { useConnectivity } from "./useConnectivity";
import { useShellState } from "./useShellState";
import { useStartSequence } from "./useStartSequence";
import { useStarterGoals } from "./useStarterGoals";
import { useUnlockExpiry } from "./useUnlockExpiry";

export interface ShellProps {
  // Called once after the shell is first shown, e.g. to report how the start went.
  onStarted?: () => void;
}

// The root of the interface. The lock only decides what is drawn: timers and checks run either way.
export function Shell({ onStarted }: ShellProps) {
  const [state, actions] = useShellState();
  const [preferences] = useRecord("appPreferences");
  useStartSequence(actions.markReady);
  useConnectivity(actions.setOnline);
  useUnlockExpiry(actions.dropExpiredUnlocks);
  useStarterGoals();
  useReminders(state.isReady);

  const started = useRef(false);
  useEffect(() => {
    if (started.current) return;
    started.current = true;
    onStarted?.();
  }, [onStarted]);

  if (!state.isUnlocked) {
    return (
      <>
        <LockScreenSlot onUnlock={actions.unlock} />
        <Toast />
      </>
    );
  }
  return (
    <>
      {!state.isReady ? (
        <Splash background={backgroundStyle("default", preferences)} />
      ) : coversWindow(state.view) ? (
        <FullWindowView state={state} actions={actions} />
      ) : (
        <MainLayout state={state} actions={actions} />
      )}
      <SharedWindows state={state} actions={actions} />
      <Toast />
    </>
  );
}
