import { TEMPORARY_UNLOCK_MS, temporaryUnlockMessage } from "../lock/temporaryUnlock";
import { showToast } from "../notifications/messages";
import { OfflineNotice } from "./OfflineNotice";
import type { ShellState } from "./shellState";
import {
  ParentalUnlockWindowSlot,
  QuickAccessSettingsWindowSlot,
  TimerWindowSlot,
  WeeklyReportWindowSlot,
} from "./slots";
import type { ShellActions } from "./useShellState";

// The windows present both on the splash and in the main layout; kept at one place in
// the tree so that their own state survives the switch from one to the other.
export function SharedWindows({ state, actions }: { state: ShellState; actions: ShellActions }) {
  return (
    <>
      <TimerWindowSlot isOpen={state.isStopwatchModalOpen} onClose={actions.closeTimerWindow} />
      <WeeklyReportWindowSlot />
      <ParentalUnlockWindowSlot
        request={state.parentalUnlockRequest}
        onClose={actions.closeParentalUnlock}
        onUnlocked={(viewKey) => {
          actions.grantTemporaryUnlock(viewKey, Date.now() + TEMPORARY_UNLOCK_MS);
          showToast(temporaryUnlockMessage(viewKey), "success");
          // The timer has no view to return to: the window it guarded opens now.
          if (viewKey === "timer") actions.openTimerWindow();
        }}
      />
      <QuickAccessSettingsWindowSlot
        isOpen={state.isQuickAccessSettingsModalOpen}
        onClose={actions.closeQuickAccessSettings}
      />
      <OfflineNotice isOpen={state.isOfflineNoticeOpen} onClose={actions.closeOfflineNotice} />
    </>
  );
}
