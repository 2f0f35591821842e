import { showToast } from "../core/notifications/messages";
import type { ViewProps } from "../core/shell/viewProps";
import { deleteAccount } from "./account/deleteAccount";
import { SettingsHub } from "./hub/SettingsHub";

// The hub as the `settings` view.
export function SettingsView({ showToast: toast }: ViewProps) {
  return <SettingsHub showToast={toast} onAccountDelete={deleteAccount} isRestricted={false} />;
}

// The hub while parental controls hold `settings` back: only the parental section works.
export function RestrictedSettingsView() {
  return <SettingsHub showToast={showToast} onAccountDelete={deleteAccount} isRestricted />;
}
