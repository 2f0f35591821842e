import { useMemo, useState } from "react";
import { Plus } from "lucide-react";
import { showOutcome } from "../../core/notifications/outcome";
import type { GroceryProduct, GroceryShop } from "../../core/records/groceries";
import type { ViewProps } from "../../core/shell/viewProps";
import { viewTitle } from "../../core/shell/viewTitle";
import { useRecordValue } from "../../core/store/rootRecords";
import { Card } from "../../core/ui/Card";
import { FilterCard } from "./FilterCard";
import { deleteProduct, deleteShop } from "./groceriesOperations";
import { shownShops, stableKeys, type SortOrder } from "./groceryFilter";
import { tealButtonClass } from "./groceryStyles";
import { ProductDialog } from "./ProductDialog";
import { ShopCard } from "./ShopCard";
import { ShopDialog } from "./ShopDialog";

// Closed, or open on a new entry (null) or an existing one.
type ShopEditor = { isOpen: false } | { isOpen: true; shop: GroceryShop | null };
type ProductEditor = { isOpen: false } | { isOpen: true; shopId: string; product: GroceryProduct | null };

export function GroceriesView({ viewKey }: ViewProps) {
  const groceries = useRecordValue("groceries");
  const [threshold, setThreshold] = useState(0);
  const [sort, setSort] = useState<SortOrder | null>(null);
  const [shopEditor, setShopEditor] = useState<ShopEditor>({ isOpen: false });
  const [productEditor, setProductEditor] = useState<ProductEditor>({ isOpen: false });
  const shops = useMemo(() => shownShops(groceries, threshold, sort), [groceries, threshold, sort]);
  const shopKeys = stableKeys(shops);

  return (
    <section aria-label={viewTitle(viewKey)} data-view={viewKey} className="flex flex-col gap-6">
      {/* The layout's title above already reads "Groceries". */}
      <div className="flex justify-end">
        <button type="button" onClick={() => setShopEditor({ isOpen: true, shop: null })} className={tealButtonClass}>
          <Plus aria-hidden="true" className="h-5 w-5" />
          Add Shop
        </button>
      </div>

      <FilterCard threshold={threshold} onThresholdChange={setThreshold} sort={sort} onSortChange={setSort} />

      {shops.length === 0 ? (
        <Card className="text-center text-gray-400">
          {groceries.length === 0 ? "You haven't added any grocery shops yet." : "No products match the current filter."}
        </Card>
      ) : (
        shops.map((shop, index) => (
          <ShopCard
            key={shopKeys[index]}
            shop={shop}
            onEdit={() => setShopEditor({ isOpen: true, shop })}
            onDelete={() => showOutcome(deleteShop(shop.id))}
            onAddProduct={() => setProductEditor({ isOpen: true, shopId: shop.id, product: null })}
            onEditProduct={(product) => setProductEditor({ isOpen: true, shopId: shop.id, product })}
            onDeleteProduct={(product) => showOutcome(deleteProduct(shop.id, product.id))}
          />
        ))
      )}

      <ShopDialog isOpen={shopEditor.isOpen} shop={shopEditor.isOpen ? shopEditor.shop : null} onClose={() => setShopEditor({ isOpen: false })} />
      <ProductDialog
        isOpen={productEditor.isOpen}
        shopId={productEditor.isOpen ? productEditor.shopId : ""}
        product={productEditor.isOpen ? productEditor.product : null}
        onClose={() => setProductEditor({ isOpen: false })}
      />
    </section>
  );
}
