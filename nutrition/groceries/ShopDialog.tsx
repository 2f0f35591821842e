import { useState, type FormEvent } from "react";
import { isRefused, showOutcome } from "../../core/notifications/outcome";
import type { GroceryShop } from "../../core/records/groceries";
import { unescapeHtml } from "../../core/store/escapeHtml";
import { Modal } from "../../core/ui/Modal";
import { NAME_MAX_LENGTH } from "../../core/ui/textLimits";
import { addShop, renameShop } from "./groceriesOperations";
import { fieldClass, tealButtonClass } from "./groceryStyles";

export interface ShopDialogProps {
  isOpen: boolean;
  onClose: () => void;
  // The shop to rename; null adds one.
  shop: GroceryShop | null;
}

export function ShopDialog({ isOpen, onClose, shop }: ShopDialogProps) {
  return (
    <Modal isOpen={isOpen} onClose={onClose} title={shop ? "Edit Shop" : "Add Shop"} size="sm">
      {/* Mounted per opening, so every opening starts from the shop or empty. */}
      {isOpen && <ShopForm key={shop?.id ?? "new"} shop={shop} onClose={onClose} />}
    </Modal>
  );
}

function ShopForm({ shop, onClose }: { shop: GroceryShop | null; onClose: () => void }) {
  // Stored names are escaped; the field holds the name as typed.
  const [name, setName] = useState(() => (shop ? unescapeHtml(shop.name) : ""));

  const save = (event: FormEvent) => {
    event.preventDefault();
    const outcome = shop ? renameShop(shop.id, name) : addShop(name);
    showOutcome(outcome);
    if (!isRefused(outcome)) onClose();
  };

  return (
    <form className="flex flex-col gap-4" onSubmit={save}>
      <label className="flex flex-col gap-1 text-sm text-gray-300">
        Shop Name
        <input value={name} maxLength={NAME_MAX_LENGTH} autoFocus onChange={(e) => setName(e.target.value)} className={fieldClass} />
      </label>
      <button type="submit" className={tealButtonClass}>
        Save
      </button>
    </form>
  );
}
