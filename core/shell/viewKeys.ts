// Every view the shell can show. Any other key shows the dashboard.
export const viewKeys = [
  "dashboard", "log", "workout", "challenges", "photos", "recipes", "plans", "shopping", "groceries",
  "settings", "reports", "planner", "fasting", "activity", "ai_chat", "ai_insights", "budget", "friends",
  "profile", "planet_weight", "detailed_profile_setup", "calendar",
] as const;

export type ViewKey = (typeof viewKeys)[number];

const known: ReadonlySet<string> = new Set(viewKeys);

export function resolveViewKey(viewKey: string): ViewKey {
  return known.has(viewKey) ? (viewKey as ViewKey) : "dashboard";
}

// The day chooser stands above these views.
export const datedViews: ReadonlySet<ViewKey> = new Set<ViewKey>(["dashboard", "log", "workout"]);
