import { useRecordValue } from "../store/rootRecords";
import { resolveView } from "./appCatalogue";
import { useCatalogue } from "./catalogueContext";
import type { ShellParts } from "./shellParts";
import { isViewRestricted, restrictedLabel, type TemporaryUnlocks } from "./viewAccess";
import type { ViewProps } from "./viewProps";

export interface ViewSwitchProps {
  viewProps: ViewProps;
  temporaryUnlocks: TemporaryUnlocks;
  onRequestUnlock: (viewKey: string) => void;
  RestrictedNotice: ShellParts["RestrictedNotice"];
}

// The view of the catalogue, unless parental controls hold it back.
export function ViewSwitch({ viewProps, temporaryUnlocks, onRequestUnlock, RestrictedNotice }: ViewSwitchProps) {
  const catalogue = useCatalogue();
  const parentalControls = useRecordValue("parentalControls");
  const { viewKey } = viewProps;
  const view = resolveView(catalogue, viewKey);
  if (isViewRestricted(parentalControls, viewKey, temporaryUnlocks, Date.now())) {
    const { RestrictedComponent } = view;
    return RestrictedComponent ? (
      <RestrictedComponent />
    ) : (
      <RestrictedNotice label={restrictedLabel(catalogue.navigationItems, viewKey)} onRequestUnlock={() => onRequestUnlock(viewKey)} />
    );
  }
  const { Component } = view;
  return <Component {...viewProps} />;
}
