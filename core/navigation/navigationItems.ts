import {
  Activity, BarChart3, Bot, CalendarDays, Camera, ChefHat, ClipboardList, Dumbbell, Hourglass,
  LayoutDashboard, Lightbulb, type LucideIcon, Orbit, PiggyBank, Settings, ShoppingBasket, ShoppingCart, Timer,
  Trophy, User, Users, Utensils,
} from "lucide-react";

export interface NavigationItem {
  key: string;
  label: string;
  icon: LucideIcon;
  view?: string;
  action?: "openStopwatch";
}

// The destinations offered by the taskbar, the quick-access panel and the context
// menu, and restricted by parental controls. The order is the user-visible order.
export const navigationItems: readonly NavigationItem[] = [
  { key: "dashboard", label: "Dashboard", icon: LayoutDashboard, view: "dashboard" },
  { key: "log", label: "Log Food", icon: Utensils, view: "log" },
  { key: "workout", label: "Workout", icon: Dumbbell, view: "workout" },
  { key: "timer", label: "Timer", icon: Timer, action: "openStopwatch" },
  { key: "ai_chat", label: "AI Chat", icon: Bot, view: "ai_chat" },
  { key: "ai_insights", label: "Insights", icon: Lightbulb, view: "ai_insights" },
  { key: "activity", label: "Activity", icon: Activity, view: "activity" },
  { key: "photos", label: "Photos", icon: Camera, view: "photos" },
  { key: "challenges", label: "Challenges", icon: Trophy, view: "challenges" },
  { key: "friends", label: "Friends", icon: Users, view: "friends" },
  { key: "recipes", label: "Recipes", icon: ChefHat, view: "recipes" },
  { key: "plans", label: "Plans", icon: ClipboardList, view: "plans" },
  { key: "shopping", label: "Shopping", icon: ShoppingCart, view: "shopping" },
  { key: "groceries", label: "Groceries", icon: ShoppingBasket, view: "groceries" },
  { key: "budget", label: "Budget", icon: PiggyBank, view: "budget" },
  { key: "planner", label: "Planner", icon: CalendarDays, view: "planner" },
  { key: "fasting", label: "Fasting", icon: Hourglass, view: "fasting" },
  { key: "reports", label: "Reports", icon: BarChart3, view: "reports" },
  { key: "settings", label: "Settings", icon: Settings, view: "settings" },
  { key: "planet_weight", label: "Planet Weight", icon: Orbit, view: "planet_weight" },
  { key: "profile", label: "Profile", icon: User, view: "profile" },
];

export const navigationKeys: readonly string[] = navigationItems.map((item) => item.key);

export function findNavigationItem(key: string): NavigationItem | undefined {
  return navigationItems.find((item) => item.key === key);
}

