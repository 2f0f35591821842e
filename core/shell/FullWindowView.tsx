import { useRef } from "react";
import { resolveView } from "./appCatalogue";
import { GRID_BACKGROUND } from "./backgroundStyle";
import { useCatalogue } from "./catalogueContext";
import { useScrollReset } from "./useScrollReset";
import type { ShellParts } from "./shellParts";
import type { ShellState } from "./shellState";
import { shellViewProps } from "./shellViewProps";
import type { ShellActions } from "./useShellState";
import { ViewSwitch } from "./ViewSwitch";

export interface FullWindowViewProps {
  state: ShellState;
  actions: ShellActions;
  parts: ShellParts;
}

// A view drawn over the whole window instead of the main layout: no sidebar, top bar,
// taskbar or custom context menu (the web view's own menu stays, e.g. to paste a key).
export function FullWindowView({ state, actions, parts }: FullWindowViewProps) {
  const viewKey = resolveView(useCatalogue(), state.view).key;
  const frame = useRef<HTMLDivElement>(null);
  // Each view opens at its top.
  useScrollReset(frame, viewKey);
  return (
    <div ref={frame} className="fixed inset-0 overflow-y-auto text-gray-100" style={GRID_BACKGROUND}>
      <ViewSwitch
        viewProps={shellViewProps(viewKey, state, actions)}
        temporaryUnlocks={state.temporaryUnlocks}
        onRequestUnlock={actions.requestParentalUnlock}
        RestrictedNotice={parts.RestrictedNotice}
      />
    </div>
  );
}
