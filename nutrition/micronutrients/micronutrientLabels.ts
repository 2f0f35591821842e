import { micronutrientKeys, type MicronutrientKey, type Micronutrients } from "../../core/records/micronutrients";
import { roundTo } from "../../core/numbers/roundTo";

// How a person reads each figure; the units are those the entries store.
export const micronutrientLabels: Record<MicronutrientKey, { label: string; unit: string }> = {
  calcium: { label: "Calcium", unit: "mg" },
  iron: { label: "Iron", unit: "mg" },
  magnesium: { label: "Magnesium", unit: "mg" },
  potassium: { label: "Potassium", unit: "mg" },
  zinc: { label: "Zinc", unit: "mg" },
  vitaminA: { label: "Vitamin A", unit: "µg RAE" },
  vitaminC: { label: "Vitamin C", unit: "mg" },
  vitaminD: { label: "Vitamin D", unit: "µg" },
  vitaminE: { label: "Vitamin E", unit: "mg" },
  vitaminK: { label: "Vitamin K", unit: "µg" },
  vitaminB6: { label: "Vitamin B6", unit: "mg" },
  vitaminB12: { label: "Vitamin B12", unit: "µg" },
  folate: { label: "Folate", unit: "µg DFE" },
  cholesterol: { label: "Cholesterol", unit: "mg" },
  saturatedFat: { label: "Saturated fat", unit: "g" },
};

// "8.4 mg": two decimals at most, so a sum of many entries shows no binary noise.
export function formatMicronutrient(key: MicronutrientKey, value: number): string {
  return `${String(roundTo(value, 2))} ${micronutrientLabels[key].unit}`;
}

// The figures an entry has, in the usual label order.
export function presentMicronutrients(micronutrients: Micronutrients | undefined): Array<[MicronutrientKey, number]> {
  if (!micronutrients) return [];
  return micronutrientKeys.flatMap((key) => {
    const value = micronutrients[key];
    return value === undefined ? [] : [[key, value] as [MicronutrientKey, number]];
  });
}
