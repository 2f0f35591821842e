import { BarChart3, LayoutDashboard } from "lucide-react";
import type { FeatureDescription } from "../core/shell/featureDescription";
import { PendingView } from "../core/shell/PendingView";
import { DashboardView } from "./DashboardView";

export const dashboardFeature: FeatureDescription = {
  views: [
    {
      key: "dashboard",
      label: "Dashboard",
      icon: LayoutDashboard,
      Component: DashboardView,
      isDated: true,
      hidesTitle: true,
      sidebar: { area: "list", position: 10 },
      navigationPosition: 10,
    },
    { key: "reports", label: "Reports", icon: BarChart3, Component: PendingView, sidebar: { area: "list", position: 200 }, navigationPosition: 180 },
  ],
};
