import { useMemo, useState } from "react";
import { todayKey } from "../store/dates";
import { initialShellState, type ShellState } from "./shellState";
import { isPasswordLockOn, isViewRestrictedNow } from "./shellOperations";
import { chooseStartView } from "./startPage";
import { withoutExpiredUnlocks } from "./viewAccess";

// Named operations on the shell state; every one is stable for the whole run.
export interface ShellActions {
  // A settings section may be named for the settings view to open at.
  setView(viewKey: string, settingsSection?: string): void;
  setCurrentDate(dayKey: string): void;
  unlock(): void;
  markReady(): void;
  openSidebar(): void;
  closeSidebar(): void;
  // Guarded by parental controls like a view: a restricted timer asks for the parental password first.
  openTimerWindow(): void;
  closeTimerWindow(): void;
  openQuickAccessSettings(): void;
  closeQuickAccessSettings(): void;
  toggleNotificationCenter(): void;
  closeNotificationCenter(): void;
  openContextMenu(x: number, y: number): void;
  closeContextMenu(): void;
  setOnline(isOnline: boolean): void;
  closeOfflineNotice(): void;
  setWorkoutDuration(text: string): void;
  grantTemporaryUnlock(viewKey: string, untilMs: number): void;
  dropExpiredUnlocks(): void;
  requestParentalUnlock(viewKey: string): void;
  closeParentalUnlock(): void;
}

function startState(): ShellState {
  return initialShellState({
    view: chooseStartView(),
    today: todayKey(),
    isPasswordLockEnabled: isPasswordLockOn(),
    isOnline: navigator.onLine,
  });
}

export function useShellState(): [ShellState, ShellActions] {
  const [state, setState] = useState(startState);
  const actions = useMemo<ShellActions>(() => {
    const patch = (changes: Partial<ShellState>) => setState((s) => ({ ...s, ...changes }));
    return {
      setView: (view, settingsSection) => patch({ view, settingsSection: settingsSection ?? null }),
      setCurrentDate: (currentDate) => patch({ currentDate }),
      unlock: () => patch({ isUnlocked: true }),
      markReady: () => patch({ isReady: true }),
      openSidebar: () => patch({ isSidebarOpen: true }),
      closeSidebar: () => patch({ isSidebarOpen: false }),
      openTimerWindow: () =>
        setState((s) =>
          isViewRestrictedNow("timer", s.temporaryUnlocks, Date.now())
            ? { ...s, parentalUnlockRequest: { isOpen: true, appKey: "timer" } }
            : { ...s, isStopwatchModalOpen: true },
        ),
      closeTimerWindow: () => patch({ isStopwatchModalOpen: false }),
      openQuickAccessSettings: () => patch({ isQuickAccessSettingsModalOpen: true }),
      closeQuickAccessSettings: () => patch({ isQuickAccessSettingsModalOpen: false }),
      toggleNotificationCenter: () => setState((s) => ({ ...s, isNotificationCenterOpen: !s.isNotificationCenterOpen })),
      closeNotificationCenter: () => patch({ isNotificationCenterOpen: false }),
      openContextMenu: (x, y) => patch({ contextMenu: { visible: true, x, y } }),
      // Called on every click in the document: no new state while already closed.
      closeContextMenu: () =>
        setState((s) => (s.contextMenu.visible ? { ...s, contextMenu: { ...s.contextMenu, visible: false } } : s)),
      setOnline: (isOnline) => patch({ isOnline, isOfflineNoticeOpen: !isOnline }),
      closeOfflineNotice: () => patch({ isOfflineNoticeOpen: false }),
      setWorkoutDuration: (workoutDuration) => patch({ workoutDuration }),
      grantTemporaryUnlock: (viewKey, untilMs) =>
        setState((s) => ({ ...s, temporaryUnlocks: { ...s.temporaryUnlocks, [viewKey]: untilMs } })),
      dropExpiredUnlocks: () =>
        setState((s) => {
          const temporaryUnlocks = withoutExpiredUnlocks(s.temporaryUnlocks, Date.now());
          return temporaryUnlocks === s.temporaryUnlocks ? s : { ...s, temporaryUnlocks };
        }),
      requestParentalUnlock: (appKey) => patch({ parentalUnlockRequest: { isOpen: true, appKey } }),
      closeParentalUnlock: () => patch({ parentalUnlockRequest: { isOpen: false, appKey: null } }),
    };
  }, []);
  return [state, actions];
}
