import { useState, type ReactNode } from "react";
import { hasDigest } from "../../core/lock/passwordDigest";
import type { SettingsSectionProps } from "../../core/settingsHub/settingsSection";
import { useRecord } from "../../core/store/rootRecords";
import { Card } from "../../core/ui/Card";
import { Switch } from "../../core/ui/Switch";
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

export function PrivacySection({ showToast }: SettingsSectionProps) {
  const [preferences, setPreferences] = useRecord("appPreferences");
  const [passwordLock, setPasswordLock] = useRecord("passwordLock");
  const [isPasswordWindowOpen, setPasswordWindowOpen] = useState(false);
  const isLocationEnabled = preferences?.isLocationEnabled !== false;
  const isPasswordSet = hasDigest(passwordLock?.hash);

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
            onChange={(isOn) => {
              setPreferences((previous) => ({ ...previous, isLocationEnabled: isOn }));
              showToast("Privacy settings saved!", "success");
            }}
          />
        </SettingRow>
      </Card>
      <Card className="space-y-4">
        <SettingRow title="Password Lock" note="Lock the application with a password on startup.">
          <Switch
            label="Password Lock"
            checked={passwordLock?.enabled === true}
            // The lock may only be switched on once there is a password to unlock it with.
            disabled={!isPasswordSet}
            onChange={(enabled) => {
              setPasswordLock((previous) => ({ ...previous, enabled }));
              showToast(`Password lock ${enabled ? "enabled" : "disabled"}.`, "success");
            }}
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
