import { useRef } from "react";
import { DateNavigator } from "../dayLog/DateNavigator";
import { useRecordValue } from "../store/rootRecords";
import { resolveView } from "./appCatalogue";
import { BackgroundLayer } from "./Background";
import { useCatalogue } from "./catalogueContext";
import { useScrollReset } from "./useScrollReset";
import { Clock } from "./Clock";
import { ContextMenu } from "./ContextMenu";
import { NotificationBell } from "./NotificationBell";
import type { ShellParts } from "./shellParts";
import type { ShellState } from "./shellState";
import { shellViewProps } from "./shellViewProps";
import { Sidebar } from "./Sidebar";
import { TopBar } from "./TopBar";
import { useContextMenuTrigger } from "./useContextMenuTrigger";
import type { ShellActions } from "./useShellState";
import { ViewSwitch } from "./ViewSwitch";

export interface MainLayoutProps {
  state: ShellState;
  actions: ShellActions;
  parts: ShellParts;
}

export function MainLayout({ state, actions, parts }: MainLayoutProps) {
  const preferences = useRecordValue("appPreferences");
  useContextMenuTrigger(actions.openContextMenu);

  // An unknown key is treated exactly like the fallback view: same view, title, background and highlight.
  const view = resolveView(useCatalogue(), state.view);
  const viewKey = view.key;
  // The title is the label the person clicked in the navigation.
  const title = view.label;
  const viewProps = shellViewProps(viewKey, state, actions);
  const main = useRef<HTMLElement>(null);
  // One scrolling container serves every view: each view opens at its top.
  useScrollReset(main, viewKey);

  return (
    <div className="fixed inset-0 flex overflow-hidden text-gray-100">
      <BackgroundLayer viewKey={viewKey} preferences={preferences} />
      {state.isSidebarOpen && (
        <div aria-hidden="true" className="fixed inset-0 z-30 bg-black/50 md:hidden" onClick={actions.closeSidebar} />
      )}
      <Sidebar
        view={viewKey}
        isOpen={state.isSidebarOpen}
        onNavigate={actions.setView}
        onOpenTimer={actions.openTimerWindow}
        onClose={actions.closeSidebar}
      />
      <div className="flex min-w-0 flex-1 flex-col">
        <TopBar
          title={title}
          isNotificationCenterOpen={state.isNotificationCenterOpen}
          onOpenSidebar={actions.openSidebar}
          onToggleNotifications={actions.toggleNotificationCenter}
        />
        <div className="hidden shrink-0 items-center justify-end gap-3 px-6 pt-4 md:flex">
          {preferences?.isClockVisible !== false && <Clock />}
          <NotificationBell
            isOpen={state.isNotificationCenterOpen}
            onToggle={actions.toggleNotificationCenter}
          />
        </div>
        <main ref={main} className="min-h-0 flex-1 overflow-y-auto">
          <div className="mx-auto w-full max-w-4xl px-4 2xl:max-w-6xl py-6 md:px-8 md:pt-2 md:pb-10">
            {view.isDated && <DateNavigator date={state.currentDate} setDate={actions.setCurrentDate} />}
            {!view.hidesTitle && <h1 className="mb-6 hidden text-3xl font-bold md:block">{title}</h1>}
            <ViewSwitch
              viewProps={viewProps}
              temporaryUnlocks={state.temporaryUnlocks}
              onRequestUnlock={actions.requestParentalUnlock}
              RestrictedNotice={parts.RestrictedNotice}
            />
          </div>
        </main>
      </div>
      {preferences?.isTaskbarEnabled === true && (
        <parts.Taskbar
          view={viewKey}
          setView={actions.setView}
          onOpenTimer={actions.openTimerWindow}
          onOpenQuickAccessSettings={actions.openQuickAccessSettings}
        />
      )}
      <parts.NotificationCenter isOpen={state.isNotificationCenterOpen} onClose={actions.closeNotificationCenter} />
      <ContextMenu state={state.contextMenu} onNavigate={actions.setView} onClose={actions.closeContextMenu} />
    </div>
  );
}
