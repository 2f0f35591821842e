// The wizard's fixed choice lists, in the order they are offered.

export const STEP_COUNT = 9;

export interface Choice {
  value: string;
  label: string;
}

export const genders: readonly Choice[] = [
  { value: "male", label: "Male" },
  { value: "female", label: "Female" },
  { value: "other", label: "Other" },
];

export const stressLevels = ["low", "medium", "high"] as const;
export const fitnessLevels = ["beginner", "intermediate", "advanced"] as const;
export const weightGoals = ["lose", "maintain", "gain"] as const;

export interface WorkoutType {
  key: string;
  label: string;
  // A display hint for a 30-minute session; nothing computes with it.
  kcal: number;
}

export const workoutTypes: readonly WorkoutType[] = [
  { key: "strength_training", label: "Strength Training", kcal: 260 },
  { key: "cardio", label: "Cardio", kcal: 288 },
  { key: "yoga_pilates", label: "Yoga / Pilates", kcal: 103 },
  { key: "hiit", label: "HIIT", kcal: 450 },
  { key: "sports", label: "Sports", kcal: 225 },
];

export const dietaryNeeds = ["vegetarian", "vegan", "gluten-free", "dairy-free", "pescetarian"] as const;
export const allergies = ["Peanuts", "Tree Nuts", "Shellfish", "Soy", "Dairy", "Gluten", "Eggs", "Milk"] as const;
export const healthConditions = ["diabetes", "high blood pressure", "high cholesterol", "celiac disease"] as const;
