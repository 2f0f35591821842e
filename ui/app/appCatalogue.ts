import { aiFeature } from "../../ai/aiFeature";
import { assembleCatalogue } from "../../core/shell/appCatalogue";
import { dashboardFeature } from "../../dashboard/dashboardFeature";
import { fitnessFeature } from "../../fitness/fitnessFeature";
import { nutritionFeature } from "../../nutrition/nutritionFeature";
import { settingsFeature } from "../../settings/settingsFeature";
import { socialFeature } from "../../social/socialFeature";

// Every feature of the app; the shell's lists and the settings hub's sections all come from here.
export const appCatalogue = assembleCatalogue([
  dashboardFeature,
  nutritionFeature,
  fitnessFeature,
  socialFeature,
  aiFeature,
  settingsFeature,
]);
