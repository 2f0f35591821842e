import type { MicronutrientKey } from "../../core/records/micronutrients";

// Daily Values for adults and children aged 4 and over, as set by the FDA in 2016:
// 21 CFR 101.9(c)(8)(iv) for the vitamins and minerals, 21 CFR 101.9(c)(9) for
// cholesterol and saturated fat. Units as the meal entries store them.
export const dailyValues: Record<MicronutrientKey, number> = {
  calcium: 1300, // mg
  iron: 18, // mg
  magnesium: 420, // mg
  potassium: 4700, // mg
  zinc: 11, // mg
  vitaminA: 900, // µg RAE
  vitaminC: 90, // mg
  vitaminD: 20, // µg
  vitaminE: 15, // mg alpha-tocopherol
  vitaminK: 120, // µg
  vitaminB6: 1.7, // mg
  vitaminB12: 2.4, // µg
  folate: 400, // µg DFE
  cholesterol: 300, // mg
  saturatedFat: 20, // g
};
