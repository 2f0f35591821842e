// The only writers of the groceries record.
import { refused, succeeded, type Outcome } from "../../core/notifications/outcome";
import { rootRecord } from "../../core/store/rootRecords";
import { productFieldsFrom, shopNameFrom, type ProductDraft } from "./groceryForms";
import {
  groceryId,
  shopsWithoutProduct,
  shopsWithoutShop,
  shopsWithProduct,
  shopsWithProductReplaced,
  shopsWithRenamed,
  shopsWithShop,
} from "./groceriesTransforms";

const groceries = () => rootRecord("groceries");

export function addShop(typedName: string): Outcome {
  const name = shopNameFrom(typedName);
  if (!name.ok) return refused(name.message);
  groceries().set((shops) => shopsWithShop(shops, { id: groceryId("shop"), name: name.value, products: [] }));
  return succeeded("Shop added!");
}

export function renameShop(shopId: string, typedName: string): Outcome {
  const name = shopNameFrom(typedName);
  if (!name.ok) return refused(name.message);
  groceries().set((shops) => shopsWithRenamed(shops, shopId, name.value));
  return succeeded("Shop updated!");
}

// No confirmation: the shop and its products go at once.
export function deleteShop(shopId: string): Outcome {
  groceries().set((shops) => shopsWithoutShop(shops, shopId));
  return succeeded("Shop deleted.");
}

export function addProduct(shopId: string, draft: ProductDraft): Outcome {
  const fields = productFieldsFrom(draft);
  if (!fields.ok) return refused(fields.message);
  groceries().set((shops) => shopsWithProduct(shops, shopId, { id: groceryId("prod"), ...fields.value }));
  return succeeded("Product added!");
}

export function updateProduct(shopId: string, productId: string, draft: ProductDraft): Outcome {
  const fields = productFieldsFrom(draft);
  if (!fields.ok) return refused(fields.message);
  groceries().set((shops) => shopsWithProductReplaced(shops, shopId, { id: productId, ...fields.value }));
  return succeeded("Product updated!");
}

export function deleteProduct(shopId: string, productId: string): Outcome {
  groceries().set((shops) => shopsWithoutProduct(shops, shopId, productId));
  return succeeded("Product deleted.");
}
