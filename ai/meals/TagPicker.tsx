import { capitalise } from "../../core/util/capitalise";
import { ALLERGEN_TAGS, DIET_TAGS } from "./recipeDraft";

const UNSELECTED = "bg-gray-700 text-gray-300 hover:bg-gray-600";
const SELECTED_DIET = "bg-teal-500 text-gray-900";
const SELECTED_ALLERGEN = "bg-red-500 text-white";

export interface TagPickerProps {
  selected: readonly string[];
  onToggle: (tag: string) => void;
}

// Diet tags teal and allergen tags red when selected, grey otherwise.
export function TagPicker({ selected, onToggle }: TagPickerProps) {
  const button = (tag: string, selectedClass: string) => {
    const isSelected = selected.includes(tag);
    return (
      <button
        key={tag}
        type="button"
        aria-pressed={isSelected}
        onClick={() => onToggle(tag)}
        className={`rounded-full px-3 py-1 text-xs font-semibold transition-colors ${isSelected ? selectedClass : UNSELECTED}`}
      >
        {capitalise(tag)}
      </button>
    );
  };
  return (
    <div className="flex flex-col gap-2">
      <span className="text-sm text-gray-300">Add Tags</span>
      <div className="flex flex-wrap gap-2">{DIET_TAGS.map((tag) => button(tag, SELECTED_DIET))}</div>
      <div className="flex flex-wrap gap-2">{ALLERGEN_TAGS.map((tag) => button(tag, SELECTED_ALLERGEN))}</div>
    </div>
  );
}
