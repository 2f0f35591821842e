import { mealTypes } from "../../core/records/foodLog";
import { inputClass } from "./dialogStyles";

export function MealTypeSelect({ value, onChange }: { value: string; onChange: (mealType: string) => void }) {
  return (
    <select aria-label="Meal type" value={value} onChange={(e) => onChange(e.target.value)} className={inputClass}>
      {mealTypes.map((type) => (
        <option key={type} value={type}>
          {type}
        </option>
      ))}
    </select>
  );
}
