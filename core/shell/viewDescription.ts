import type { ComponentType } from "react";
import type { LucideIcon } from "lucide-react";
import type { NavigationAction } from "../navigation/navigationItems";
import type { ViewProps } from "./viewProps";

// Where a destination stands in the sidebar: in the scrolling list or in the footer
// below it, ordered by ascending position within each.
export interface SidebarPlace {
  area: "list" | "footer";
  position: number;
  // Hides the entry while it returns false. Called on every render of the sidebar, so it may use hooks.
  useIsShown?: () => boolean;
}

interface DestinationDescription {
  key: string;
  label: string;
  icon: LucideIcon;
  sidebar?: SidebarPlace;
  // Set for the navigation items (taskbar, quick access, context menu, parental
  // restrictions); orders them by ascending value.
  navigationPosition?: number;
}

export interface ViewDescription extends DestinationDescription {
  Component: ComponentType<ViewProps>;
  // The day chooser stands above the view.
  isDated?: boolean;
  // Drawn over the whole window: no sidebar, top bar, taskbar or custom context menu.
  coversWindow?: boolean;
  // The view greets the user itself, so the layout puts no title above it.
  hidesTitle?: boolean;
  // Shown instead of the restricted notice while parental controls hold the view back.
  RestrictedComponent?: ComponentType;
}

// A destination that does something other than show a view.
export interface ActionDescription extends DestinationDescription {
  action: NavigationAction;
}
