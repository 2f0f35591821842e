import { useState, type ReactNode } from "react";
import { setPasswordLockEnabled } from "../../core/lock/lockOperations";
import { hasDigest } from "../../core/lock/passwordDigest";
import { showOutcome } from "../../core/notifications/outcome";
import { useRecordValue } from "../../core/store/rootRecords";
import { Card } from "../../core/ui/Card";
import { Switch } from "../../core/ui/Switch";
import { setLocationEnabled } from "../preferencesOperations";
import { SetPasswordDialog } from "./SetPasswordDialog";

function SettingRow({ title, note, children }: { title: string; note: string; children: ReactNode }) {
  return (
    <div className="flex items-center justify-between gap-4">
      <div className="min-w-0">
        <h3 className="font-semibold">{title}</h3>
        <p className="text-sm text-gray-400">{note}</p>
      </div>
      {children}
    </div>
  );
}

export function PrivacySection() {
  const preferences = useRecordValue("appPreferences");
  const passwordLock = useRecordValue("passwordLock");
  const [isPasswordWindowOpen, setPasswordWindowOpen] = useState(false);
  const isLocationEnabled = preferences.isLocationEnabled !== false;
  const isPasswordSet = hasDigest(passwordLock.hash);

  return (
    <section className="space-y-4">
      <h2 className="text-2xl font-bold">Privacy</h2>
      <Card>
        <SettingRow
          title="Enable Location Services"
          note="Allow Fenruda to access your location for weather data on the dashboard."
        >
          <Switch
            label="Enable Location Services"
            checked={isLocationEnabled}
            onChange={(isOn) => showOutcome(setLocationEnabled(isOn))}
          />
        </SettingRow>
      </Card>
      <Card className="space-y-4">
        <SettingRow title="Password Lock" note="Lock the application with a password on startup.">
          <Switch
            label="Password Lock"
            checked={passwordLock.enabled}
            // The lock may only be switched on once there is a password to unlock it with.
            disabled={!isPasswordSet}
            onChange={(enabled) => showOutcome(setPasswordLockEnabled(enabled))}
          />
        </SettingRow>
        <button
          type="button"
          onClick={() => setPasswordWindowOpen(true)}
          className="rounded-lg bg-gray-700 px-4 py-2 font-medium text-gray-100 hover:bg-gray-600"
        >
          {isPasswordSet ? "Change Password" : "Set Password"}
        </button>
      </Card>
      <SetPasswordDialog isOpen={isPasswordWindowOpen} onClose={() => setPasswordWindowOpen(false)} />
    </section>
  );
}
