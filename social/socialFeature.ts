import { Activity, Award, Calendar, Trophy, Users } from "lucide-react";
import { pendingSection } from "../core/settingsHub/PendingSection";
import type { FeatureDescription } from "../core/shell/featureDescription";
import { PendingView } from "../core/shell/PendingView";

export const socialFeature: FeatureDescription = {
  views: [
    { key: "activity", label: "Activity", icon: Activity, Component: PendingView, sidebar: { area: "list", position: 70 }, navigationPosition: 70 },
    { key: "challenges", label: "Challenges", icon: Trophy, Component: PendingView, sidebar: { area: "list", position: 90 }, navigationPosition: 90 },
    { key: "friends", label: "Friends", icon: Users, Component: PendingView, sidebar: { area: "list", position: 100 }, navigationPosition: 100 },
    // Reached from the sidebar only: it is no navigation item.
    { key: "calendar", label: "Calendar", icon: Calendar, Component: PendingView, sidebar: { area: "list", position: 180 } },
  ],
  settingsSections: [
    { key: "achievements", label: "Achievements", icon: Award, iconColor: "text-yellow-600", position: 50, Content: pendingSection("Achievements") },
  ],
};
