import { BarChart3, LayoutDashboard } from "lucide-react";
import type { FeatureDescription } from "../core/shell/featureDescription";
import { DashboardView } from "./DashboardView";
import { ReportsView } from "./reports/ReportsView";
import { useWeeklyReportCheck } from "./weeklyReport/useWeeklyReportCheck";
import { WeeklyReportWindow } from "./weeklyReport/WeeklyReportDialog";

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
    { key: "reports", label: "Reports", icon: BarChart3, Component: ReportsView, sidebar: { area: "list", position: 200 }, navigationPosition: 180 },
  ],
  shellHooks: [useWeeklyReportCheck],
  overlays: [WeeklyReportWindow],
};
