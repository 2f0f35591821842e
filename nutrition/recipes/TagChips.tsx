import { tagLabel } from "./recipeText";
import { shownTagClass } from "./recipeStyles";

// A recipe's tags, each capitalised, in stored order.
export function TagChips({ tags, label }: { tags: readonly string[]; label: string }) {
  if (tags.length === 0) return null;
  return (
    <ul aria-label={label} className="flex flex-wrap gap-1.5">
      {tags.map((tag) => (
        <li key={tag} className={`rounded-full px-2 py-0.5 text-xs font-medium ${shownTagClass(tag)}`}>
          {tagLabel(tag)}
        </li>
      ))}
    </ul>
  );
}
