// The built-in exercises, in the order the search lists them.
export type ExerciseType = "Cardio" | "Strength" | "Flexibility";

export interface Exercise {
  id: string;
  // Display name and search key.
  name: string;
  caloriesPerKgPerHour: number;
  type: ExerciseType;
  // Kept with a logged entry; the search results do not show it.
  description: string;
  primaryMuscles: readonly string[];
}

export const exerciseCatalogue: readonly Exercise[] = [
  { id: "ex_1", name: "Running (moderate)", caloriesPerKgPerHour: 8, type: "Cardio", primaryMuscles: ["Quadriceps", "Hamstrings", "Calves", "Glutes"], description: "Sustained running at a conversational pace." },
  { id: "ex_2", name: "Cycling (leisurely)", caloriesPerKgPerHour: 4, type: "Cardio", primaryMuscles: ["Quadriceps", "Hamstrings", "Glutes"], description: "Gentle cycling on flat terrain or a stationary bike." },
  { id: "ex_3", name: "Weightlifting (general)", caloriesPerKgPerHour: 3.5, type: "Strength", primaryMuscles: ["Full Body"], description: "General strength training with weights, moderate effort." },
  { id: "ex_4", name: "Walking (brisk)", caloriesPerKgPerHour: 5, type: "Cardio", primaryMuscles: ["Quadriceps", "Hamstrings", "Glutes"], description: "Walking at a pace where you can talk, but not sing." },
  { id: "ex_5", name: "Swimming (freestyle)", caloriesPerKgPerHour: 7, type: "Cardio", primaryMuscles: ["Lats", "Shoulders", "Core", "Legs"], description: "A full-body workout that is low-impact on joints." },
  { id: "ex_6", name: "Yoga", caloriesPerKgPerHour: 2.5, type: "Flexibility", primaryMuscles: ["Core", "Full Body"], description: "Improves flexibility, balance, and strength through various poses." },
  { id: "ex_7", name: "HIIT", caloriesPerKgPerHour: 12, type: "Cardio", primaryMuscles: ["Full Body"], description: "High-Intensity Interval Training involves short bursts of intense exercise." },
  { id: "ex_8", name: "Jumping Rope", caloriesPerKgPerHour: 10, type: "Cardio", primaryMuscles: ["Calves", "Shoulders", "Core"], description: "An excellent cardio workout that also improves coordination." },
  { id: "ex_9", name: "Push-ups", caloriesPerKgPerHour: 7.5, type: "Strength", primaryMuscles: ["Chest", "Shoulders", "Triceps", "Core"], description: "A classic bodyweight exercise for upper body strength." },
  { id: "ex_10", name: "Squats (bodyweight)", caloriesPerKgPerHour: 6.5, type: "Strength", primaryMuscles: ["Quadriceps", "Glutes", "Hamstrings"], description: "Fundamental lower body exercise for strength and mobility." },
  { id: "ex_11", name: "Pull-ups", caloriesPerKgPerHour: 8.5, type: "Strength", primaryMuscles: ["Lats", "Biceps", "Upper Back"], description: "Challenging upper body exercise targeting the back and biceps." },
  { id: "ex_12", name: "Plank", caloriesPerKgPerHour: 3, type: "Strength", primaryMuscles: ["Core", "Abs"], description: "An isometric core strength exercise." },
  { id: "ex_13", name: "Pilates", caloriesPerKgPerHour: 3, type: "Flexibility", primaryMuscles: ["Core", "Glutes"], description: "Focuses on core strength, posture, and flexibility." },
  { id: "ex_14", name: "Dancing", caloriesPerKgPerHour: 6, type: "Cardio", primaryMuscles: ["Full Body"], description: "A fun way to get a full-body cardio workout." },
  { id: "ex_15", name: "Hiking", caloriesPerKgPerHour: 5.5, type: "Cardio", primaryMuscles: ["Glutes", "Quadriceps", "Hamstrings"], description: "Walking in nature, often on varied terrain." },
  { id: "ex_16", name: "Rowing Machine", caloriesPerKgPerHour: 9, type: "Cardio", primaryMuscles: ["Back", "Legs", "Shoulders", "Core"], description: "A low-impact, full-body workout combining cardio and strength." },
  { id: "ex_17", name: "Burpees", caloriesPerKgPerHour: 13, type: "Strength", primaryMuscles: ["Full Body", "Core"], description: "A full body exercise used in strength training and as an aerobic exercise." },
  { id: "ex_18", name: "Bench Press", caloriesPerKgPerHour: 6, type: "Strength", primaryMuscles: ["Chest", "Shoulders", "Triceps"], description: "An upper-body weight training exercise in which the trainee presses a weight upwards while lying on a weight training bench." },
  { id: "ex_19", name: "Deadlift", caloriesPerKgPerHour: 7, type: "Strength", primaryMuscles: ["Back", "Glutes", "Hamstrings"], description: "A weight training exercise in which a loaded barbell or bar is lifted off the floor to the level of the hips, then lowered to the floor." },
  { id: "ex_20", name: "Kettlebell Swings", caloriesPerKgPerHour: 11, type: "Strength", primaryMuscles: ["Glutes", "Hamstrings", "Back"], description: "A ballistic exercise used to train the posterior chain muscles." },
  { id: "ex_21", name: "Boxing (Sparring)", caloriesPerKgPerHour: 9, type: "Cardio", primaryMuscles: ["Shoulders", "Core", "Back"], description: "A combat sport and martial art in which two people engage in a contest of strength, speed, reflexes, and endurance." },
  { id: "ex_22", name: "Rock Climbing", caloriesPerKgPerHour: 8.5, type: "Strength", primaryMuscles: ["Back", "Forearms", "Biceps"], description: "An activity in which participants climb up, down or across natural rock formations or artificial rock walls." },
  { id: "ex_23", name: "Elliptical Trainer", caloriesPerKgPerHour: 7, type: "Cardio", primaryMuscles: ["Quadriceps", "Glutes", "Hamstrings"], description: "A stationary exercise machine used to simulate stair climbing, walking, or running without causing excessive pressure to the joints." },
  { id: "ex_24", name: "Stair Climber", caloriesPerKgPerHour: 9.5, type: "Cardio", primaryMuscles: ["Glutes", "Quadriceps", "Calves"], description: "A machine that simulates the action of climbing stairs." },
  { id: "ex_25", name: "Mountain Climbers", caloriesPerKgPerHour: 8, type: "Cardio", primaryMuscles: ["Core", "Shoulders", "Legs"], description: "A bodyweight exercise that works multiple muscle groups at once." },
  { id: "ex_26", name: "Crunches", caloriesPerKgPerHour: 4.5, type: "Strength", primaryMuscles: ["Abs"], description: "One of the most common abdominal exercises." },
  { id: "ex_27", name: "Lunges", caloriesPerKgPerHour: 6, type: "Strength", primaryMuscles: ["Quadriceps", "Glutes", "Hamstrings"], description: "A single-leg bodyweight exercise that works your hips, glutes, quads, hamstrings, and core." },
];
