// What the list of shops looks like after each change; the operations apply them.
import type { GroceryProduct, GroceryShop } from "../../core/records/groceries";

// "shop-{ms}-{r}" / "prod-{ms}-{r}": the random fraction keeps two made in one millisecond apart.
export function groceryId(kind: "shop" | "prod", nowMs: number = Date.now(), random: number = Math.random()): string {
  return `${kind}-${nowMs}-${random}`;
}

export function shopsWithShop(shops: readonly GroceryShop[], shop: GroceryShop): GroceryShop[] {
  return [...shops, shop];
}

export function shopsWithRenamed(shops: readonly GroceryShop[], shopId: string, name: string): GroceryShop[] {
  return shops.map((shop) => (shop.id === shopId ? { ...shop, name } : shop));
}

// The shop goes with all its products.
export function shopsWithoutShop(shops: readonly GroceryShop[], shopId: string): GroceryShop[] {
  return shops.filter((shop) => shop.id !== shopId);
}

function withProducts(shops: readonly GroceryShop[], shopId: string, change: (products: GroceryProduct[]) => GroceryProduct[]): GroceryShop[] {
  return shops.map((shop) => (shop.id === shopId ? { ...shop, products: change(shop.products) } : shop));
}

export function shopsWithProduct(shops: readonly GroceryShop[], shopId: string, product: GroceryProduct): GroceryShop[] {
  return withProducts(shops, shopId, (products) => [...products, product]);
}

// The product keeps its place in the shop.
export function shopsWithProductReplaced(shops: readonly GroceryShop[], shopId: string, product: GroceryProduct): GroceryShop[] {
  return withProducts(shops, shopId, (products) => products.map((kept) => (kept.id === product.id ? product : kept)));
}

export function shopsWithoutProduct(shops: readonly GroceryShop[], shopId: string, productId: string): GroceryShop[] {
  return withProducts(shops, shopId, (products) => products.filter((product) => product.id !== productId));
}
