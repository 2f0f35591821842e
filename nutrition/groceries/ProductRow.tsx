import { useState } from "react";
import { ChevronRight, Pencil, Trash2 } from "lucide-react";
import type { GroceryProduct } from "../../core/records/groceries";
import { unescapeHtml } from "../../core/store/escapeHtml";
import { ratioLabel } from "./groceryFilter";
import { iconButtonClass } from "./groceryStyles";

export interface ProductRowProps {
  product: GroceryProduct;
  onEdit: () => void;
  onDelete: () => void;
}

export function ProductRow({ product, onEdit, onDelete }: ProductRowProps) {
  const [isExpanded, setExpanded] = useState(false);
  const name = unescapeHtml(product.name);
  return (
    <li className="rounded-xl bg-gray-800/50">
      <div className="flex items-center gap-2 px-3 py-2">
        <button
          type="button"
          aria-expanded={isExpanded}
          onClick={() => setExpanded((shown) => !shown)}
          className="flex min-w-0 flex-1 items-center gap-2 text-left"
        >
          <ChevronRight aria-hidden="true" className={`h-4 w-4 shrink-0 text-gray-400 transition-transform ${isExpanded ? "rotate-90" : ""}`} />
          <span className="min-w-0 break-words font-medium">{name}</span>
        </button>
        <span
          aria-label={`Protein ratio of ${name}`}
          title="Protein (g) per kcal"
          className="shrink-0 rounded-full bg-teal-500/20 px-2.5 py-0.5 font-mono text-xs font-semibold text-teal-300"
        >
          {ratioLabel(product)}
        </span>
        <button type="button" aria-label={`Edit ${name}`} title="Edit Product" onClick={onEdit} className={`${iconButtonClass} hover:text-teal-300`}>
          <Pencil aria-hidden="true" className="h-4 w-4" />
        </button>
        <button type="button" aria-label={`Delete ${name}`} title="Delete Product" onClick={onDelete} className={`${iconButtonClass} hover:text-red-400`}>
          <Trash2 aria-hidden="true" className="h-4 w-4" />
        </button>
      </div>
      {isExpanded && (
        <table className="mx-3 mb-3 w-[calc(100%-1.5rem)] text-sm">
          <tbody className="divide-y divide-gray-700/60">
            <tr>
              <th scope="row" className="py-1.5 text-left font-normal text-gray-400">
                Calories
              </th>
              <td className="py-1.5 text-right">{product.calories} kcal</td>
            </tr>
            <tr>
              <th scope="row" className="py-1.5 text-left font-normal text-gray-400">
                Protein
              </th>
              <td className="py-1.5 text-right">{product.protein} g</td>
            </tr>
          </tbody>
        </table>
      )}
    </li>
  );
}
