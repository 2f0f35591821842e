import type { MealEntry } from "../../core/records/foodLog";
import type { AiSettings } from "../../core/records/ai";

// The two meal dialogs of the food log. They stay mounted while the food log is
// shown (their meal-type choice lives that long); their steps mount only while open.
export interface MealDialogProps {
  isOpen: boolean;
  onClose: () => void;
  // The food log's add routine; it tells the outcome with its own toast and answers
  // whether the meal was logged, so a refused entry is never confirmed.
  onAddMeal: (entry: MealEntry) => boolean;
  // The client reads the provider itself; accepted for the callers' uniform wiring.
  aiSettings?: AiSettings;
}

// The steps inside an open meal dialog; the meal type belongs to the frame around them.
export interface MealStepsProps {
  mealType: string;
  onMealTypeChange: (mealType: string) => void;
  onAddMeal: MealDialogProps["onAddMeal"];
  onClose: () => void;
}
