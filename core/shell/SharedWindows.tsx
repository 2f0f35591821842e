import { TEMPORARY_UNLOCK_MS, temporaryUnlockMessage } from "../lock/temporaryUnlock";
import { showToast } from "../notifications/messages";
import { useCatalogue } from "./catalogueContext";
import { OfflineNotice } from "./OfflineNotice";
import type { ShellParts } from "./shellParts";
import type { ShellState } from "./shellState";
import type { ShellActions } from "./useShellState";

export interface SharedWindowsProps {
  state: ShellState;
  actions: ShellActions;
  parts: ShellParts;
}

// The windows present both on the splash and in the main layout; kept at one place in
// the tree so that their own state survives the switch from one to the other.
export function SharedWindows({ state, actions, parts }: SharedWindowsProps) {
  const { navigationItems } = useCatalogue();
  const { TimerWindow, ParentalUnlockWindow, QuickAccessSettingsWindow } = parts;
  const { appKey } = state.parentalUnlockRequest;
  const grantUnlock = (viewKey: string) => {
    actions.grantTemporaryUnlock(viewKey, Date.now() + TEMPORARY_UNLOCK_MS);
    showToast(temporaryUnlockMessage(navigationItems, viewKey), "success");
    // The timer has no view to return to: the window it guarded opens now.
    if (viewKey === "timer") actions.openTimerWindow();
  };
  return (
    <>
      {TimerWindow && <TimerWindow isOpen={state.isStopwatchModalOpen} onClose={actions.closeTimerWindow} />}
      <ParentalUnlockWindow
        isOpen={state.parentalUnlockRequest.isOpen}
        onClose={actions.closeParentalUnlock}
        onUnlocked={() => appKey !== null && grantUnlock(appKey)}
      />
      <QuickAccessSettingsWindow isOpen={state.isQuickAccessSettingsModalOpen} onClose={actions.closeQuickAccessSettings} />
      <OfflineNotice isOpen={state.isOfflineNoticeOpen} onClose={actions.closeOfflineNotice} />
    </>
  );
}
