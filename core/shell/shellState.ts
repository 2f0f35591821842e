import type { TemporaryUnlocks } from "./viewAccess";

export interface ContextMenuState {
  visible: boolean;
  x: number;
  y: number;
}

export interface ParentalUnlockRequest {
  isOpen: boolean;
  appKey: string | null;
}

// The shell's own state: in memory only, lost at restart.
export interface ShellState {
  view: string;
  // The settings section the settings view opens at, when a view asked for one.
  settingsSection: string | null;
  currentDate: string;
  isUnlocked: boolean;
  isReady: boolean;
  isSidebarOpen: boolean;
  isStopwatchModalOpen: boolean;
  isQuickAccessSettingsModalOpen: boolean;
  isNotificationCenterOpen: boolean;
  contextMenu: ContextMenuState;
  isOnline: boolean;
  isOfflineNoticeOpen: boolean;
  // The workout duration field as typed, in minutes.
  workoutDuration: string;
  temporaryUnlocks: TemporaryUnlocks;
  parentalUnlockRequest: ParentalUnlockRequest;
}

export interface ShellStart {
  view: string;
  today: string;
  isPasswordLockEnabled: boolean;
  isOnline: boolean;
}

export const DEFAULT_WORKOUT_DURATION = "30";

export function initialShellState({ view, today, isPasswordLockEnabled, isOnline }: ShellStart): ShellState {
  return {
    view,
    settingsSection: null,
    currentDate: today,
    isUnlocked: !isPasswordLockEnabled,
    isReady: false,
    isSidebarOpen: false,
    isStopwatchModalOpen: false,
    isQuickAccessSettingsModalOpen: false,
    isNotificationCenterOpen: false,
    contextMenu: { visible: false, x: 0, y: 0 },
    isOnline,
    isOfflineNoticeOpen: !isOnline,
    workoutDuration: DEFAULT_WORKOUT_DURATION,
    temporaryUnlocks: {},
    parentalUnlockRequest: { isOpen: false, appKey: null },
  };
}
