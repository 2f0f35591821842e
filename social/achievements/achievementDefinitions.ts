// The badges, in the order of the badge grid.
export interface AchievementDefinition {
  name: string;
  description: string;
}

export const achievementDefinitions = {
  log_1_day: { name: "First Step", description: "Log your first meal." },
  log_7_days: { name: "Consistent Eater", description: "Log meals for 7 consecutive days." },
  log_30_days: { name: "Habitual Tracker", description: "Log meals for 30 consecutive days." },
  log_90_days: { name: "Quarterly Qualifier", description: "Log meals for 90 consecutive days." },
  log_365_days: { name: "Year of the Tracker", description: "Log meals for a full year." },
  log_every_meal_1: { name: "Full Plate", description: "Log Breakfast, Lunch, and Dinner in a single day." },
  log_sleep_1: { name: "Night Owl", description: "Log your sleep for the first time." },
  log_sleep_7: { name: "Consistent Sleeper", description: "Log your sleep for 7 days in a row." },
  create_recipe: { name: "Chef", description: "Create your first custom recipe." },
  create_recipe_10: { name: "Sous Chef", description: "Create 10 custom recipes." },
  log_workout_1: { name: "Getting Started", description: "Log your first workout." },
  log_workout_10: { name: "Fitness Enthusiast", description: "Log 10 workouts." },
  workout_pro_50: { name: "Workout Pro", description: "Log 50 workouts." },
  log_workout_100: { name: "Centurion", description: "Log 100 workouts." },
  workout_variety_3: { name: "Versatile Athlete", description: "Log 3 different types of workouts (e.g., Cardio, Strength)." },
  plan_workout_1: { name: "Future Fitness", description: "Create your first custom workout plan." },
  hit_calorie_goal: { name: "On Target", description: "Meet your daily calorie goal for the first time." },
  hit_water_goal: { name: "Hydration Hero", description: "Meet your daily water goal." },
  perfect_macros_1: { name: "Macro Magician", description: "Hit all your macro goals in a single day." },
  perfect_week: { name: "Perfect Week", description: "Hit all your macro goals for 7 days in a row." },
  global_eater: { name: "Global Eater", description: "Log a food from the Open Foods database." },
  use_restaurant_ai: { name: "AI Foodie", description: "Log a meal using the Restaurant AI." },
  ai_workout_plan: { name: "AI Trainer", description: "Generate a workout plan using AI." },
  plan_full_week: { name: "Master Planner", description: "Plan meals for a full 7-day week in the planner." },
  complete_fast_1: { name: "Mind Over Matter", description: "Complete your first intermittent fast." },
  shop_list_1: { name: "List Maker", description: "Create your first shopping list item." },
  shop_list_10: { name: "Organized Shopper", description: "Add 10 items to your shopping list." },
  use_groceries_1: { name: "Grocery Guru", description: "Add your first item to the Groceries tracker." },
  budget_master_1_week: { name: "Weekly Saver", description: "Stay within your weekly food budget." },
  budget_master_1_month: { name: "Monthly Manager", description: "Stay within your monthly food budget." },
  add_photo_1: { name: "Picture of Progress", description: "Add your first progress photo." },
  reach_weight_goal: { name: "Goal Getter", description: "Reach your target weight." },
  weight_loss_5: { name: "Making Moves", description: "Lose 5kg from your starting weight." },
  weight_gain_2: { name: "Building Up", description: "Gain 2kg from your starting weight." },
  complete_challenge_1: { name: "Challenger", description: "Complete your first challenge." },
} as const satisfies Record<string, AchievementDefinition>;

export type AchievementId = keyof typeof achievementDefinitions;

export const achievementIds = Object.keys(achievementDefinitions) as AchievementId[];

// The name of a stored id, or undefined for an id this version does not know.
export function achievementOf(id: string): AchievementDefinition | undefined {
  return Object.hasOwn(achievementDefinitions, id) ? achievementDefinitions[id as AchievementId] : undefined;
}
