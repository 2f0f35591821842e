import type { ShellParts } from "../../core/shell/shellParts";
import { TimerDialog } from "../../fitness/timer/TimerDialog";
import { NotificationCenter } from "../../settings/notifications/NotificationCenter";
import { LockScreen } from "../../settings/privacy/LockScreen";
import { ParentalUnlockDialog } from "../../settings/privacy/ParentalUnlockDialog";
import { RestrictedNotice } from "../../settings/privacy/RestrictedNotice";
import { QuickAccessSettingsDialog } from "../../settings/quickAccess/QuickAccessSettingsDialog";
import { Taskbar } from "../../settings/quickAccess/Taskbar";

// The features' pieces of the frame.
export const shellParts: ShellParts = {
  LockScreen,
  RestrictedNotice,
  NotificationCenter,
  Taskbar,
  ParentalUnlockWindow: ParentalUnlockDialog,
  QuickAccessSettingsWindow: QuickAccessSettingsDialog,
  TimerWindow: TimerDialog,
};
