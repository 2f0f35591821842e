// Hue, saturation %, lightness %, alpha of the three colours of each view's background.
export type ThemeColour = readonly [hue: number, saturation: number, lightness: number, alpha: number];
export type Theme = readonly [ThemeColour, ThemeColour, ThemeColour];

const AI: Theme = [[250, 65, 30, 0.25], [260, 75, 25, 0.3], [240, 50, 35, 0.2]];
const PROFILE: Theme = [[210, 45, 30, 0.25], [215, 50, 25, 0.3], [205, 35, 35, 0.2]];

export const backgroundThemes: Readonly<Record<string, Theme>> = {
  default: [[220, 45, 25, 0.25], [230, 55, 20, 0.3], [210, 35, 30, 0.2]],
  dashboard: [[181, 65, 25, 0.25], [190, 75, 15, 0.3], [170, 50, 30, 0.2]],
  log: [[120, 65, 20, 0.25], [130, 75, 15, 0.3], [110, 40, 25, 0.2]],
  workout: [[300, 65, 25, 0.25], [290, 75, 20, 0.3], [310, 50, 30, 0.2]],
  ai_chat: AI,
  ai_insights: AI,
  reports: [[195, 60, 28, 0.25], [205, 65, 22, 0.3], [185, 45, 33, 0.2]],
  challenges: [[35, 65, 30, 0.25], [40, 70, 25, 0.3], [30, 50, 35, 0.2]],
  photos: [[240, 5, 25, 0.25], [240, 3, 20, 0.3], [240, 4, 30, 0.2]],
  recipes: [[15, 55, 28, 0.25], [20, 60, 22, 0.3], [10, 45, 33, 0.2]],
  plans: [[235, 45, 30, 0.25], [240, 50, 25, 0.3], [230, 35, 35, 0.2]],
  shopping: [[180, 40, 30, 0.25], [185, 45, 25, 0.3], [175, 30, 35, 0.2]],
  groceries: [[150, 40, 30, 0.25], [155, 45, 25, 0.3], [145, 30, 35, 0.2]],
  planner: [[275, 45, 30, 0.25], [280, 50, 25, 0.3], [270, 35, 35, 0.2]],
  fasting: [[235, 45, 28, 0.25], [240, 50, 23, 0.3], [230, 35, 33, 0.2]],
  activity: [[330, 50, 30, 0.25], [340, 55, 25, 0.3], [320, 40, 35, 0.2]],
  budget: [[50, 50, 30, 0.25], [55, 55, 25, 0.3], [45, 40, 35, 0.2]],
  profile: PROFILE,
  detailed_profile_setup: PROFILE,
  settings: [[240, 2, 30, 0.25], [240, 1, 25, 0.3], [240, 3, 35, 0.2]],
};

export function themeFor(viewKey: string): Theme {
  return backgroundThemes[viewKey] ?? backgroundThemes.default;
}
