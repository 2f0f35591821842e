import { showToast } from "../core/notifications/messages";
import type { ViewProps } from "../core/shell/viewProps";
import { deleteAccount } from "./account/deleteAccount";
import { SettingsHub } from "./hub/SettingsHub";

// The hub as the `settings` view.
export function SettingsView({ showToast: toast, currentDate, setView }: ViewProps) {
  return (
    <SettingsHub showToast={toast} onAccountDelete={deleteAccount} isRestricted={false} currentDate={currentDate} setView={setView} />
  );
}

// The hub while parental controls hold `settings` back: only the parental section works.
export function RestrictedSettingsView() {
  return <SettingsHub showToast={showToast} onAccountDelete={deleteAccount} isRestricted />;
}
