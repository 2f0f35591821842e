import { useState, type FormEvent } from "react";
import { isRefused, showOutcome } from "../../core/notifications/outcome";
import type { GroceryProduct } from "../../core/records/groceries";
import { Modal } from "../../core/ui/Modal";
import { NAME_MAX_LENGTH } from "../../core/ui/textLimits";
import { NumberFormField } from "../profilePages/formParts";
import { addProduct, updateProduct } from "./groceriesOperations";
import { CALORIES_RANGE, draftFromProduct, emptyProductDraft, hasRefusedFigure, PROTEIN_RANGE, type ProductDraft } from "./groceryForms";
import { fieldClass, tealButtonClass } from "./groceryStyles";

export interface ProductDialogProps {
  isOpen: boolean;
  onClose: () => void;
  shopId: string;
  // The product to edit; null adds one to the shop.
  product: GroceryProduct | null;
}

export function ProductDialog({ isOpen, onClose, shopId, product }: ProductDialogProps) {
  return (
    <Modal isOpen={isOpen} onClose={onClose} title={product ? "Edit Product" : "Add Product"}>
      {isOpen && <ProductForm key={`${shopId}:${product?.id ?? "new"}`} shopId={shopId} product={product} onClose={onClose} />}
    </Modal>
  );
}

function ProductForm({ shopId, product, onClose }: Omit<ProductDialogProps, "isOpen">) {
  const [draft, setDraft] = useState<ProductDraft>(() => (product ? draftFromProduct(product) : emptyProductDraft()));
  const edit = (field: keyof ProductDraft, text: string) => setDraft((current) => ({ ...current, [field]: text }));

  const save = (event: FormEvent) => {
    event.preventDefault();
    const outcome = product ? updateProduct(shopId, product.id, draft) : addProduct(shopId, draft);
    showOutcome(outcome);
    // A refused product keeps everything typed.
    if (!isRefused(outcome)) onClose();
  };

  return (
    <form className="flex flex-col gap-4" onSubmit={save}>
      <label className="flex flex-col gap-1 text-sm text-gray-300">
        Product Name
        <input value={draft.name} maxLength={NAME_MAX_LENGTH} autoFocus onChange={(e) => edit("name", e.target.value)} className={fieldClass} />
      </label>
      <div className="grid grid-cols-2 gap-3">
        <NumberFormField label="Calories*" range={CALORIES_RANGE} value={draft.calories} onChange={(text) => edit("calories", text)} />
        <NumberFormField label="Protein (g)*" range={PROTEIN_RANGE} value={draft.protein} onChange={(text) => edit("protein", text)} />
      </div>
      <button type="submit" disabled={hasRefusedFigure(draft)} className={tealButtonClass}>
        Save Product
      </button>
    </form>
  );
}
