// The challenges the user can take on, in the order they are shown.
export type ChallengeType = "diet" | "activity" | "consistency" | "finance";

export interface ChallengeDefinition {
  id: string;
  name: string;
  description: string;
  // Days from the start day, which counts as the first.
  duration: number;
  type: ChallengeType;
}

export const challengeDefinitions: readonly ChallengeDefinition[] = [
  { id: "no_sugar_7", name: "7-Day No Sugar Challenge", description: "Avoid added sugars for a full week.", duration: 7, type: "diet" },
  { id: "workout_5_days", name: "5-Day Workout Streak", description: "Complete a workout for 5 days in a row.", duration: 5, type: "activity" },
  { id: "log_everything_14", name: "14-Day Perfect Log", description: "Log every meal (Breakfast, Lunch, Dinner) for 14 days.", duration: 14, type: "consistency" },
  { id: "hydration_7_days", name: "7-Day Hydration Goal", description: "Meet your daily water goal for 7 days in a row.", duration: 7, type: "consistency" },
  { id: "mindful_eating_3", name: "3-Day Mindful Eating", description: "Take at least 20 minutes for each main meal for 3 days.", duration: 3, type: "diet" },
  { id: "budget_master_1_month", name: "Monthly Budget Master", description: "Stay within your monthly food budget.", duration: 30, type: "finance" },
];

export function challengeOf(id: string): ChallengeDefinition | undefined {
  return challengeDefinitions.find((challenge) => challenge.id === id);
}
