// Pure changes of the lock records; lockOperations applies them to the stored records.
import { refused, succeeded, type Outcome } from "../notifications/outcome";
import type { ParentalControls } from "../records/lock";
import { toggled } from "../util/toggled";
import { hasDigest } from "./passwordDigest";

export interface ParentalSwitch {
  controls: ParentalControls;
  outcome: Outcome;
}

// Switching on needs a parental password, or nothing could ever switch it off again.
export function parentalControlsSwitched(controls: ParentalControls, enabled: boolean): ParentalSwitch {
  if (enabled && !hasDigest(controls.passwordHash)) {
    return { controls, outcome: refused("Please set a password before enabling Parental Controls.") };
  }
  return {
    controls: { ...controls, enabled },
    outcome: succeeded(`Parental Controls ${enabled ? "enabled" : "disabled"}.`),
  };
}

export function withRestrictedAppToggled(controls: ParentalControls, viewKey: string): ParentalControls {
  return { ...controls, restrictedApps: toggled(controls.restrictedApps, viewKey) };
}
