import type { ComponentType } from "react";
import { AiChatView } from "../../ai/chat/AiChatView";
import { AiInsightsView } from "../../ai/insights/AiInsightsView";
import { DashboardView } from "../../dashboard/DashboardView";
import { FoodLogView } from "../../nutrition/foodLog/FoodLogView";
import { ProfileSetupWizard } from "../../nutrition/onboarding/ProfileSetupWizard";
import { SettingsView } from "../../settings/SettingsView";
import { PendingView } from "./PendingView";
import { resolveViewKey, type ViewKey } from "./viewKeys";
import type { ViewProps } from "./viewProps";

// One entry per view key; each view's own work replaces its PendingView here.
export const viewRegistry: Record<ViewKey, ComponentType<ViewProps>> = {
  dashboard: DashboardView,
  log: FoodLogView,
  workout: PendingView, // WorkoutView
  challenges: PendingView, // ChallengesView
  photos: PendingView, // ProgressPhotosView
  recipes: PendingView, // RecipesView
  plans: PendingView, // WorkoutPlansView
  shopping: PendingView, // ShoppingListView
  groceries: PendingView, // GroceriesView
  settings: SettingsView,
  reports: PendingView, // ReportsView
  planner: PendingView, // MealPlannerView
  fasting: PendingView, // FastingView
  activity: PendingView, // ActivityFeedView
  ai_chat: AiChatView,
  ai_insights: AiInsightsView,
  budget: PendingView, // BudgetTrackerView
  friends: PendingView, // FriendsView
  profile: PendingView, // ProfileView
  planet_weight: PendingView, // PlanetWeightView
  detailed_profile_setup: ProfileSetupWizard,
  calendar: PendingView, // CalendarView
};

export function viewComponent(viewKey: string): ComponentType<ViewProps> {
  return viewRegistry[resolveViewKey(viewKey)];
}
