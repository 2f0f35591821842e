import type { ComponentType } from "react";

export interface WindowProps {
  isOpen: boolean;
  onClose: () => void;
}

export interface TaskbarProps {
  view: string;
  setView: (viewKey: string) => void;
  // The shell's timer opener, which asks for the parental password when the timer is restricted.
  onOpenTimer: () => void;
  onOpenQuickAccessSettings: () => void;
}

export interface ParentalUnlockWindowProps extends WindowProps {
  // The correct parental password was given.
  onUnlocked: () => void;
}

// The pieces of the frame that features draw; the app hands them to the shell.
export interface ShellParts {
  // Drawn alone while the application password is set; a correct password calls onUnlock.
  LockScreen: ComponentType<{ onUnlock: () => void }>;
  // Stands in for a view held back by parental controls.
  RestrictedNotice: ComponentType<{ label: string; onRequestUnlock: () => void }>;
  // The panel under the notification bell.
  // The panel under the notification bell; it closes itself on Escape and on a click outside it.
  NotificationCenter: ComponentType<{ isOpen: boolean; onClose: () => void }>;
  // The floating bar, shown while the taskbar is switched on.
  Taskbar: ComponentType<TaskbarProps>;
  ParentalUnlockWindow: ComponentType<ParentalUnlockWindowProps>;
  QuickAccessSettingsWindow: ComponentType<WindowProps>;
  // The stopwatch and interval timer; until a feature gives one, opening the timer shows nothing.
  TimerWindow?: ComponentType<WindowProps>;
}
