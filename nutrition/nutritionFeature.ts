import {
  CalendarDays, ChefHat, PiggyBank, ShoppingBasket, ShoppingCart, Target, User, UserCog, UserPen, Utensils, Wallet,
} from "lucide-react";
import type { FeatureDescription } from "../core/shell/featureDescription";
import { BudgetSettingsPanel } from "./budget/BudgetSettingsPanel";
import { BudgetTrackerView } from "./budget/BudgetTrackerView";
import { FoodLogView } from "./foodLog/FoodLogView";
import { GroceriesView } from "./groceries/GroceriesView";
import { useStarterGoals } from "./metrics/useStarterGoals";
import { MealPlannerView } from "./planner/MealPlannerView";
import { ProfileSetupWizard } from "./onboarding/ProfileSetupWizard";
import { GoalsPage } from "./profilePages/GoalsPage";
import { PersonalInfoPage } from "./profilePages/PersonalInfoPage";
import { ProfileView } from "./profilePages/ProfileView";
import { RecipesView } from "./recipes/RecipesView";
import { ShoppingListView } from "./shopping/ShoppingListView";

export const nutritionFeature: FeatureDescription = {
  views: [
    {
      key: "log",
      label: "Log Food",
      icon: Utensils,
      Component: FoodLogView,
      isDated: true,
      sidebar: { area: "list", position: 20 },
      navigationPosition: 20,
    },
    { key: "recipes", label: "Recipes", icon: ChefHat, Component: RecipesView, sidebar: { area: "list", position: 110 }, navigationPosition: 110 },
    { key: "shopping", label: "Shopping", icon: ShoppingCart, Component: ShoppingListView, sidebar: { area: "list", position: 130 }, navigationPosition: 130 },
    { key: "groceries", label: "Groceries", icon: ShoppingBasket, Component: GroceriesView, sidebar: { area: "list", position: 140 }, navigationPosition: 140 },
    { key: "budget", label: "Budget", icon: PiggyBank, Component: BudgetTrackerView, sidebar: { area: "list", position: 160 }, navigationPosition: 150 },
    { key: "planner", label: "Planner", icon: CalendarDays, Component: MealPlannerView, sidebar: { area: "list", position: 170 }, navigationPosition: 160 },
    { key: "profile", label: "Profile", icon: User, Component: ProfileView, sidebar: { area: "footer", position: 20 }, navigationPosition: 210 },
    // Reached from the start-page rule only; it has no place in any list.
    { key: "detailed_profile_setup", label: "Profile Setup", icon: UserCog, Component: ProfileSetupWizard, coversWindow: true },
  ],
  settingsSections: [
    { key: "personal", label: "Personal Info", icon: UserPen, iconColor: "text-green-400", position: 20, Content: PersonalInfoPage },
    { key: "goals", label: "Goals", icon: Target, iconColor: "text-yellow-400", position: 30, Content: GoalsPage },
    { key: "budget", label: "Budget", icon: Wallet, iconColor: "text-orange-400", position: 40, Content: BudgetSettingsPanel },
  ],
  shellHooks: [useStarterGoals],
};
