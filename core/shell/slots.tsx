// Places in the frame that later work fills. Each receives what its filler will need
// and draws nothing of its own until then (the restricted ones show the view's label).
import { DateNavigator } from "../dayLog/DateNavigator";
import { LockScreen } from "../lock/LockScreen";
import { ParentalUnlockDialog } from "../lock/ParentalUnlockDialog";
import { RestrictedNotice } from "../lock/RestrictedNotice";
import { QuickAccessSettingsDialog } from "../../settings/quickAccess/QuickAccessSettingsDialog";
import { Taskbar, type TaskbarProps } from "../../settings/quickAccess/Taskbar";
import { RestrictedSettingsView } from "../../settings/SettingsView";
import type { ParentalUnlockRequest } from "./shellState";

export interface WindowSlotProps {
  isOpen: boolean;
  onClose: () => void;
}

// The application lock screen; a correct password calls onUnlock.
export function LockScreenSlot({ onUnlock }: { onUnlock: () => void }) {
  return <LockScreen onUnlock={onUnlock} />;
}

// The restricted-destination notice, whose "Unlock Temporarily" button calls onRequestUnlock.
export function RestrictedNoticeSlot({ label, onRequestUnlock }: { viewKey: string; label: string; onRequestUnlock: () => void }) {
  return <RestrictedNotice label={label} onRequestUnlock={onRequestUnlock} />;
}

// The settings hub in restricted mode, where only the parental section can be chosen.
export function SettingsRestrictedModeSlot(_props: { label: string }) {
  return <RestrictedSettingsView />;
}

// The notification centre panel under the bell.
export { NotificationCenter as NotificationCenterSlot } from "../notifications/NotificationCenter";

// The floating taskbar and its quick-access panel, shown while the taskbar is enabled.
export function TaskbarSlot(props: TaskbarProps) {
  return <Taskbar {...props} />;
}

// The timer window (stopwatch and interval timer).
export function TimerWindowSlot(_props: WindowSlotProps) {
  return null;
}

// The weekly report window, opened by the weekly report check once the shell is ready.
export function WeeklyReportWindowSlot() {
  return null;
}

// The parental unlock window; a correct password calls onUnlocked with the requested key.
export function ParentalUnlockWindowSlot({ request, onClose, onUnlocked }: {
  request: ParentalUnlockRequest;
  onClose: () => void;
  onUnlocked: (viewKey: string) => void;
}) {
  const { appKey } = request;
  return (
    <ParentalUnlockDialog
      isOpen={request.isOpen}
      onClose={onClose}
      onUnlocked={() => appKey !== null && onUnlocked(appKey)}
    />
  );
}

// The window that chooses the quick-access panel's apps.
export function QuickAccessSettingsWindowSlot(props: WindowSlotProps) {
  return <QuickAccessSettingsDialog {...props} />;
}

// The day chooser above the dashboard, the food log and the workout view.
export function DateNavigatorSlot({ currentDate, setCurrentDate }: { currentDate: string; setCurrentDate: (dayKey: string) => void }) {
  return <DateNavigator date={currentDate} setDate={setCurrentDate} />;
}
