import { Activity, Award, Calendar, Trophy, Users } from "lucide-react";
import type { FeatureDescription } from "../core/shell/featureDescription";
import { CalendarView } from "./calendar/CalendarView";
import { FriendsView } from "./friends/FriendsView";
import { ActivityFeedView } from "./activity/ActivityFeedView";
import { AchievementsSection } from "./achievements/AchievementsSection";
import { useAchievementEvaluation } from "./achievements/useAchievementEvaluation";
import { ChallengesView } from "./challenges/ChallengesView";
import { useChallengeWatcher } from "./challenges/useChallengeWatcher";

export const socialFeature: FeatureDescription = {
  views: [
    { key: "activity", label: "Activity", icon: Activity, Component: ActivityFeedView, sidebar: { area: "list", position: 70 }, navigationPosition: 70 },
    { key: "challenges", label: "Challenges", icon: Trophy, Component: ChallengesView, sidebar: { area: "list", position: 90 }, navigationPosition: 90 },
    { key: "friends", label: "Friends", icon: Users, Component: FriendsView, sidebar: { area: "list", position: 100 }, navigationPosition: 100 },
    // Reached from the sidebar only: it is no navigation item.
    { key: "calendar", label: "Calendar", icon: Calendar, Component: CalendarView, sidebar: { area: "list", position: 180 } },
  ],
  settingsSections: [
    { key: "achievements", label: "Achievements", icon: Award, iconColor: "text-yellow-600", position: 50, Content: AchievementsSection },
  ],
  shellHooks: [useAchievementEvaluation, useChallengeWatcher],
};
