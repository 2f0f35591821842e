import { useEffect, useRef } from "react";
import { showToast } from "../notifications/messages";
import { useReminders } from "../notifications/useReminders";
import { useRecordValue } from "../store/rootRecords";
import { Toast } from "../ui/Toast";
import { resolveView } from "./appCatalogue";
import { useCatalogue } from "./catalogueContext";
import { FullWindowView } from "./FullWindowView";
import { watchMotion } from "./motionPause";
import { MainLayout } from "./MainLayout";
import { takeRestartNotice } from "./pageRestart";
import { SharedWindows } from "./SharedWindows";
import { UnsavedChangesDialog } from "./UnsavedChangesDialog";
import type { ShellParts } from "./shellParts";
import { Splash } from "./Splash";
import { useConnectivity } from "./useConnectivity";
import { useShellHooks } from "./useShellHooks";
import { useShellState } from "./useShellState";
import { useReadyAfterFrame } from "./useReadyAfterFrame";
import { useMainDrawnMark, useStartSequence } from "./useStartSequence";
import { useUnlockExpiry } from "./useUnlockExpiry";

const HIDDEN = { visibility: "hidden" } as const;

export interface ShellProps {
  parts: ShellParts;
  // Called once after the shell is first shown, e.g. to report how the start went.
  onStarted?: () => void;
  // Settles when the start tasks are done or have had their wait; the splash stays until then.
  startTasks?: Promise<void>;
}

// The root of the interface. The lock only decides what is drawn: timers and checks run either way.
export function Shell({ parts, onStarted, startTasks }: ShellProps) {
  const catalogue = useCatalogue();
  const [state, actions] = useShellState();
  const preferences = useRecordValue("appPreferences");
  useStartSequence(actions.markReady, startTasks);
  useConnectivity(actions.setOnline);
  useUnlockExpiry(actions.dropExpiredUnlocks);
  const areChecksDue = useReadyAfterFrame(state.isReady);
  useShellHooks(catalogue.shellHooks, { isReady: areChecksDue });
  useReminders(state.isReady);
  useMainDrawnMark(state.isUnlocked && state.isReady);

  useEffect(() => watchMotion(), []);

  const started = useRef(false);
  useEffect(() => {
    if (started.current) return;
    started.current = true;
    // Shown first, so a notice about the store from onStarted stays on top.
    const restarted = takeRestartNotice();
    if (restarted !== null) showToast(restarted, "info");
    onStarted?.();
  }, [onStarted]);

  if (!state.isUnlocked) {
    return (
      <>
        <parts.LockScreen onUnlock={actions.unlock} />
        <UnsavedChangesDialog />
        <Toast />
      </>
    );
  }
  // Built behind the splash, so that its end only has to reveal a page already laid out.
  // Until then it can be neither seen nor reached; the checks still wait for isReady.
  const behindSplash = !state.isReady;
  return (
    <>
      <div inert={behindSplash} aria-hidden={behindSplash || undefined} style={behindSplash ? HIDDEN : undefined}>
        {resolveView(catalogue, state.view).coversWindow ? (
          <FullWindowView state={state} actions={actions} parts={parts} />
        ) : (
          <MainLayout state={state} actions={actions} parts={parts} />
        )}
      </div>
      {behindSplash && <Splash preferences={preferences} />}
      <SharedWindows state={state} actions={actions} parts={parts} />
      {catalogue.overlays.map((Overlay, index) => (
        // The list is fixed when the app is assembled, so the position is a stable key.
        <Overlay key={index} />
      ))}
      <UnsavedChangesDialog />
      <Toast />
    </>
  );
}
