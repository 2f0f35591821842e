import { backgroundStyle } from "./backgroundStyle";
import type { ShellState } from "./shellState";
import { shellViewProps } from "./shellViewProps";
import type { ShellActions } from "./useShellState";
import { resolveViewKey, type ViewKey } from "./viewKeys";
import { ViewSwitch } from "./ViewSwitch";

// Views drawn over the whole window instead of the main layout: no sidebar, top bar,
// taskbar or custom context menu (the web view's own menu stays, e.g. to paste a key).
const fullWindowViews: ReadonlySet<ViewKey> = new Set<ViewKey>(["detailed_profile_setup"]);

export const coversWindow = (view: string) => fullWindowViews.has(resolveViewKey(view));

export interface FullWindowViewProps {
  state: ShellState;
  actions: ShellActions;
}

export function FullWindowView({ state, actions }: FullWindowViewProps) {
  const viewKey = resolveViewKey(state.view);
  return (
    <div className="fixed inset-0 overflow-y-auto text-gray-100" style={backgroundStyle(viewKey, { isGradientEnabled: false })}>
      <ViewSwitch
        viewProps={shellViewProps(viewKey, state, actions)}
        temporaryUnlocks={state.temporaryUnlocks}
        onRequestUnlock={actions.requestParentalUnlock}
      />
    </div>
  );
}
