import { useEffect, useRef, useState } from "react";
import { Lock } from "lucide-react";
import { setParentalControlsEnabled, toggleRestrictedApp } from "../../core/lock/lockOperations";
import { hasDigest } from "../../core/lock/passwordDigest";
import { showToast } from "../../core/notifications/messages";
import { isRefused, showOutcome } from "../../core/notifications/outcome";
import { useCatalogue } from "../../core/shell/catalogueContext";
import { useRecordValue } from "../../core/store/rootRecords";
import { Card } from "../../core/ui/Card";
import { Switch } from "../../core/ui/Switch";
import { ParentalUnlockDialog } from "./ParentalUnlockDialog";
import { SetParentalPasswordDialog } from "./SetParentalPasswordDialog";

const SECTION_UNLOCK_MS = 120_000;

// Editing needs the parental password again after two minutes, and whenever the section is reopened.
function useSectionUnlock(): [boolean, () => void] {
  const [isUnlocked, setUnlocked] = useState(false);
  const relock = useRef<ReturnType<typeof setTimeout> | null>(null);
  useEffect(() => () => {
    if (relock.current) clearTimeout(relock.current);
  }, []);
  const unlock = () => {
    if (relock.current) clearTimeout(relock.current);
    setUnlocked(true);
    showToast("Settings unlocked for 2 minutes.", "success");
    relock.current = setTimeout(() => {
      relock.current = null;
      setUnlocked(false);
      showToast("Parental settings have been re-locked.", "info");
    }, SECTION_UNLOCK_MS);
  };
  return [isUnlocked, unlock];
}

export function ParentalControlsSection() {
  const { navigationItems } = useCatalogue();
  const controls = useRecordValue("parentalControls");
  const [isUnlocked, unlock] = useSectionUnlock();
  const [isUnlockWindowOpen, setUnlockWindowOpen] = useState(false);
  const [isPasswordWindowOpen, setPasswordWindowOpen] = useState(false);

  const isEnabled = controls.enabled;
  const isPasswordSet = hasDigest(controls.passwordHash);
  const restricted = controls.restrictedApps;
  const isGuarded = isEnabled && !isUnlocked;
  // While guarded every control asks for the parental password instead of acting.
  const guarded = (action: () => void) => () => (isGuarded ? setUnlockWindowOpen(true) : action());

  const flipEnabled = guarded(() => {
    const outcome = setParentalControlsEnabled(!isEnabled);
    showOutcome(outcome);
    // Refused for want of a password: the window to set one opens right away.
    if (isRefused(outcome)) setPasswordWindowOpen(true);
  });

  return (
    <section className="space-y-4">
      <Card>
        <div className="flex items-center justify-between gap-4">
          <div className="min-w-0">
            <h3 className="font-semibold">Enable Parental Controls</h3>
            <p className="text-sm text-gray-400">Lock down features with a password.</p>
          </div>
          <Switch label="Enable Parental Controls" checked={isEnabled} onChange={flipEnabled} />
        </div>
      </Card>

      <div
        data-testid="parental-settings"
        inert={!isEnabled}
        className={`relative space-y-4 transition-opacity ${isEnabled ? "" : "opacity-40"}`}
      >
        <Card>
          <h3 className="font-semibold">Security</h3>
          <button
            type="button"
            onClick={guarded(() => setPasswordWindowOpen(true))}
            className="mt-3 rounded-lg bg-gray-700 px-4 py-2 font-medium text-gray-100 hover:bg-gray-600"
          >
            {isPasswordSet ? "Change Password" : "Set Password"}
          </button>
        </Card>
        <Card>
          <h3 className="font-semibold">Restricted Apps</h3>
          <p className="text-sm text-gray-400">Select apps to lock behind the parental password.</p>
          <ul className="mt-4 grid grid-cols-3 gap-3 sm:grid-cols-4 lg:grid-cols-5">
            {navigationItems.map((item) => {
              const isRestricted = restricted.includes(item.key);
              const Icon = item.icon;
              return (
                <li key={item.key}>
                  <button
                    type="button"
                    aria-pressed={isRestricted}
                    onClick={guarded(() => toggleRestrictedApp(item.key))}
                    className={`relative flex h-full w-full flex-col items-center gap-2 rounded-xl border p-3 text-xs transition-colors ${
                      isRestricted
                        ? "border-red-500 bg-red-500/10 text-red-300"
                        : "border-gray-700 bg-gray-800/50 text-gray-300 hover:border-gray-500"
                    }`}
                  >
                    {isRestricted && (
                      <Lock data-testid="restricted-lock" aria-hidden="true" className="absolute right-1.5 top-1.5 h-3.5 w-3.5 text-red-500" />
                    )}
                    <Icon aria-hidden="true" className="h-6 w-6" />
                    <span className="text-center">{item.label}</span>
                  </button>
                </li>
              );
            })}
          </ul>
        </Card>

        {isGuarded && (
          <div className="absolute inset-0 z-10 flex flex-col items-center justify-center rounded-2xl bg-gray-900/85">
            <Lock aria-hidden="true" className="h-10 w-10 text-gray-300" />
            <p className="mt-3 text-lg font-semibold">Settings Locked</p>
            <button
              type="button"
              onClick={() => setUnlockWindowOpen(true)}
              className="mt-4 rounded-lg bg-teal-500 px-4 py-2 font-semibold text-gray-900 hover:bg-teal-400"
            >
              Unlock to Edit
            </button>
          </div>
        )}
      </div>

      <ParentalUnlockDialog isOpen={isUnlockWindowOpen} onClose={() => setUnlockWindowOpen(false)} onUnlocked={unlock} />
      <SetParentalPasswordDialog isOpen={isPasswordWindowOpen} onClose={() => setPasswordWindowOpen(false)} />
    </section>
  );
}
