// Places in the frame that later work fills. Each receives what its filler will need
// and draws nothing of its own until then (the restricted ones show the view's label).
import { Card } from "../ui/Card";
import type { ParentalUnlockRequest } from "./shellState";

export interface WindowSlotProps {
  isOpen: boolean;
  onClose: () => void;
}

// The application lock screen; a correct password calls onUnlock.
export function LockScreenSlot(_props: { onUnlock: () => void }) {
  return null;
}

function RestrictedCard({ label }: { label: string }) {
  return (
    <section aria-label={label} data-restricted="true">
      <Card>
        <h2 className="text-lg font-semibold">{label}</h2>
      </Card>
    </section>
  );
}

// The restricted-destination notice, whose "Unlock Temporarily" button calls onRequestUnlock.
export function RestrictedNoticeSlot({ label }: { viewKey: string; label: string; onRequestUnlock: () => void }) {
  return <RestrictedCard label={label} />;
}

// The settings hub in restricted mode, where only the parental section can be chosen.
export function SettingsRestrictedModeSlot({ label }: { label: string }) {
  return <RestrictedCard label={label} />;
}

// The notification centre panel under the bell.
export function NotificationCenterSlot(_props: { isOpen: boolean }) {
  return null;
}

// The floating taskbar and its quick-access panel, shown while the taskbar is enabled.
export function TaskbarSlot(_props: {
  view: string;
  setView: (viewKey: string) => void;
  onOpenTimer: () => void;
  onOpenQuickAccessSettings: () => void;
}) {
  return null;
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
export function ParentalUnlockWindowSlot(_props: {
  request: ParentalUnlockRequest;
  onClose: () => void;
  onUnlocked: (viewKey: string) => void;
}) {
  return null;
}

// The window that chooses the quick-access panel's apps.
export function QuickAccessSettingsWindowSlot(_props: WindowSlotProps) {
  return null;
}

// The day chooser above the dashboard, the food log and the workout view.
export function DateNavigatorSlot(_props: { currentDate: string; setCurrentDate: (dayKey: string) => void }) {
  return null;
}
