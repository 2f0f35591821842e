import { useRecord } from "../store/rootRecords";
import { RestrictedNoticeSlot, SettingsRestrictedModeSlot } from "./slots";
import { isViewRestricted, restrictedLabel, type TemporaryUnlocks } from "./viewAccess";
import type { ViewProps } from "./viewProps";
import { viewRegistry } from "./viewRegistry";

export interface ViewSwitchProps {
  viewProps: ViewProps;
  temporaryUnlocks: TemporaryUnlocks;
  onRequestUnlock: (viewKey: string) => void;
}

// The view of the registry, unless parental controls hold it back.
export function ViewSwitch({ viewProps, temporaryUnlocks, onRequestUnlock }: ViewSwitchProps) {
  const [parentalControls] = useRecord("parentalControls");
  const { viewKey } = viewProps;
  if (isViewRestricted(parentalControls, viewKey, temporaryUnlocks, Date.now())) {
    const label = restrictedLabel(viewKey);
    return viewKey === "settings" ? (
      <SettingsRestrictedModeSlot label={label} />
    ) : (
      <RestrictedNoticeSlot viewKey={viewKey} label={label} onRequestUnlock={() => onRequestUnlock(viewKey)} />
    );
  }
  const View = viewRegistry[viewKey];
  return <View {...viewProps} />;
}
