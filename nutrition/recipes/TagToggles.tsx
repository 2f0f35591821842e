import { ALLERGEN_TAGS, DIET_TAGS } from "../../ai/meals/recipeDraft";
import { tagLabel } from "./recipeText";
import { selectedTagClass, unselectedTagClass } from "./recipeStyles";

export const ALL_TAGS: readonly string[] = [...DIET_TAGS, ...ALLERGEN_TAGS];

export interface TagToggleProps {
  tag: string;
  isSelected: boolean;
  onToggle: (tag: string) => void;
}

// One chip that toggles a tag: teal for a diet tag, red for an allergen tag when chosen.
export function TagToggle({ tag, isSelected, onToggle }: TagToggleProps) {
  return (
    <button
      type="button"
      aria-pressed={isSelected}
      onClick={() => onToggle(tag)}
      className={`rounded-full px-3 py-1 text-xs font-semibold transition-colors ${isSelected ? selectedTagClass(tag) : unselectedTagClass}`}
    >
      {tagLabel(tag)}
    </button>
  );
}
