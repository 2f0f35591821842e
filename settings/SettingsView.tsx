import { showOutcome } from "../core/notifications/outcome";
import type { ViewProps } from "../core/shell/viewProps";
import { deleteAccount } from "./account/accountOperations";
import { SettingsHub } from "./hub/SettingsHub";

// A success reloads the page, so only a failure is told.
function deleteAccountAndTell(): void {
  void deleteAccount().then((outcome) => {
    if (outcome) showOutcome(outcome);
  });
}

// The hub as the `settings` view.
export function SettingsView({ currentDate, setView, settingsSection }: ViewProps) {
  return (
    <SettingsHub
      onAccountDelete={deleteAccountAndTell}
      isRestricted={false}
      currentDate={currentDate}
      setView={setView}
      {...(settingsSection === undefined ? {} : { startSection: settingsSection })}
    />
  );
}

// The hub while parental controls hold `settings` back: only the parental section works.
export function RestrictedSettingsView() {
  return <SettingsHub onAccountDelete={deleteAccountAndTell} isRestricted />;
}
