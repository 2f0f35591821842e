import { Plus } from "lucide-react";
import { unescapeHtml } from "../../core/store/escapeHtml";
import { Modal } from "../../core/ui/Modal";
import { NAME_MAX_LENGTH } from "../../core/ui/textLimits";
import type { CatalogueItem } from "../catalogue/catalogueItem";
import { fieldClass } from "./plannerStyles";
import type { PlanSearch } from "./usePlanSearch";

export interface AddMealToPlanDialogProps {
  isOpen: boolean;
  onClose: () => void;
  onAdd: (item: CatalogueItem) => void;
  // Held by the planner, so the text and results are there again on reopening.
  search: PlanSearch;
  // Which slot of which day is being filled, e.g. "Breakfast, Mon 14".
  target: string;
}

export function AddMealToPlanDialog({ isOpen, onClose, onAdd, search, target }: AddMealToPlanDialogProps) {
  return (
    <Modal isOpen={isOpen} onClose={onClose} title="Add Meal to Plan">
      <div className="flex flex-col gap-3">
        <p className="text-sm text-gray-400">{target}</p>
        <input
          type="text"
          aria-label="Search for food"
          placeholder="Search for food..."
          value={search.text}
          maxLength={NAME_MAX_LENGTH}
          onChange={(e) => search.type(e.target.value)}
          className={fieldClass}
          autoFocus
        />
        {search.isSearching && <p className="text-sm text-teal-300">Searching...</p>}
        {!search.isSearching && search.results?.length === 0 && (
          <p className="break-words text-sm text-gray-400">{`No foods found for '${search.text}'`}</p>
        )}
        {!search.isSearching && search.results && search.results.length > 0 && (
          <ul aria-label="Search Results" className="flex max-h-80 flex-col gap-2 overflow-y-auto pr-1">
            {search.results.map((item, index) => {
              const name = unescapeHtml(item.name);
              return (
                <li key={`${item.id}:${index}`} className="flex items-center gap-3 rounded-xl bg-gray-800/60 p-3">
                  <div className="min-w-0 flex-1">
                    <p className="truncate font-medium" title={name}>
                      {name}
                    </p>
                    <p className="text-sm text-gray-400">{item.calories} kcal</p>
                  </div>
                  <button
                    type="button"
                    aria-label={`Add ${name}`}
                    onClick={() => onAdd(item)}
                    className="rounded-full bg-teal-500/20 p-2 text-teal-300 transition-colors hover:bg-teal-500/30"
                  >
                    <Plus className="h-4 w-4" aria-hidden="true" />
                  </button>
                </li>
              );
            })}
          </ul>
        )}
      </div>
    </Modal>
  );
}
