import { useState } from "react";
import { ChevronRight, Pencil, Plus, Trash2 } from "lucide-react";
import type { GroceryProduct, GroceryShop } from "../../core/records/groceries";
import { unescapeHtml } from "../../core/store/escapeHtml";
import { Card } from "../../core/ui/Card";
import { stableKeys } from "./groceryFilter";
import { iconButtonClass } from "./groceryStyles";
import { ProductRow } from "./ProductRow";

export interface ShopCardProps {
  // As shown: its products already filtered and sorted.
  shop: GroceryShop;
  onEdit: () => void;
  onDelete: () => void;
  onAddProduct: () => void;
  onEditProduct: (product: GroceryProduct) => void;
  onDeleteProduct: (product: GroceryProduct) => void;
}

export function ShopCard({ shop, onEdit, onDelete, onAddProduct, onEditProduct, onDeleteProduct }: ShopCardProps) {
  // Shops start collapsed.
  const [isExpanded, setExpanded] = useState(false);
  const name = unescapeHtml(shop.name);
  const productKeys = stableKeys(shop.products);
  return (
    <Card aria-label={name} role="region">
      <div className="flex items-center gap-2">
        <button
          type="button"
          aria-expanded={isExpanded}
          onClick={() => setExpanded((shown) => !shown)}
          className="flex min-w-0 flex-1 items-center gap-2 text-left"
        >
          <ChevronRight aria-hidden="true" className={`h-5 w-5 shrink-0 text-teal-400 transition-transform ${isExpanded ? "rotate-90" : ""}`} />
          <h3 className="min-w-0 break-words text-lg font-semibold">{name}</h3>
        </button>
        <button type="button" aria-label={`Edit ${name}`} title="Edit Shop" onClick={onEdit} className={`${iconButtonClass} hover:text-teal-300`}>
          <Pencil aria-hidden="true" className="h-5 w-5" />
        </button>
        <button type="button" aria-label={`Delete ${name}`} title="Delete Shop" onClick={onDelete} className={`${iconButtonClass} hover:text-red-400`}>
          <Trash2 aria-hidden="true" className="h-5 w-5" />
        </button>
      </div>
      {isExpanded && (
        <div className="mt-4 flex flex-col gap-2">
          {shop.products.length > 0 && (
            <ul aria-label={`Products of ${name}`} className="flex flex-col gap-2">
              {shop.products.map((product, index) => (
                <ProductRow
                  key={productKeys[index]}
                  product={product}
                  onEdit={() => onEditProduct(product)}
                  onDelete={() => onDeleteProduct(product)}
                />
              ))}
            </ul>
          )}
          <button
            type="button"
            onClick={onAddProduct}
            className="flex w-full items-center justify-center gap-2 rounded-lg border border-dashed border-gray-600 px-4 py-2 text-sm font-semibold text-gray-300 transition-colors hover:border-teal-400 hover:text-teal-300"
          >
            <Plus aria-hidden="true" className="h-4 w-4" />
            Add Product
          </button>
        </div>
      )}
    </Card>
  );
}
