export interface ActivityLevel {
  value: string;
  name: string;
  description: string;
}

export const activityLevels: readonly ActivityLevel[] = [
  { value: "1.2", name: "Sedentary", description: "Little to no exercise, desk job" },
  { value: "1.375", name: "Lightly Active", description: "Light exercise/sports 1-3 days/week" },
  { value: "1.55", name: "Moderately Active", description: "Moderate exercise/sports 3-5 days/week" },
  { value: "1.725", name: "Very Active", description: "Hard exercise/sports 6-7 days a week" },
  { value: "1.9", name: "Extra Active", description: "Very hard exercise & physical job" },
];
