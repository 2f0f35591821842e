import { afterEach, describe, expect, it, vi } from "vitest";
import { setPlatformForTests } from "../../core/platform";
import type { GroceryShop } from "../../core/records/groceries";
import { rootRecord } from "../../core/store/rootRecords";
import { bindRecordsWith, writesOf } from "../../core/testing/records";
import { settle } from "../../core/testing/storeFixture";
import { addProduct, addShop, deleteProduct, deleteShop, renameShop, updateProduct } from "./groceriesOperations";

const stored = (): GroceryShop[] => [
  {
    id: "shop-1",
    name: "Bio &amp; Co",
    products: [
      { id: "prod-1", name: "Skyr", calories: 63, protein: 11 },
      { id: "prod-2", name: "Oats", calories: 370, protein: 13 },
    ],
  },
  { id: "shop-2", name: "Spar", products: [{ id: "prod-3", name: "Tuna", calories: 116, protein: 26 }] },
];

const shops = () => rootRecord("groceries").get();

afterEach(() => {
  vi.useRealTimers();
  vi.restoreAllMocks();
  setPlatformForTests(null);
});

describe("shops", () => {
  it("appends a new shop, trimmed and escaped, with a time-and-random id and no products", async () => {
    await bindRecordsWith({ groceries: stored() });
    vi.useFakeTimers({ toFake: ["Date"] });
    vi.setSystemTime(1_717_400_000_000);
    vi.spyOn(Math, "random").mockReturnValue(0.25);
    expect(addShop("  Bread & Butter ")).toEqual({ type: "success", message: "Shop added!" });
    expect(shops().map((shop) => shop.id)).toEqual(["shop-1", "shop-2", "shop-1717400000000-0.25"]);
    expect(shops()[2]).toEqual({ id: "shop-1717400000000-0.25", name: "Bread &amp; Butter", products: [] });
  });

  it("renames only the shop named, keeping its products", async () => {
    await bindRecordsWith({ groceries: stored() });
    expect(renameShop("shop-1", "Bio & Co Markt")).toEqual({ type: "success", message: "Shop updated!" });
    expect(shops()).toEqual([{ ...stored()[0], name: "Bio &amp; Co Markt" }, stored()[1]]);
  });

  it.each([
    ["adding", () => addShop("   ")],
    ["renaming", () => renameShop("shop-1", "")],
  ])("refuses an empty name when %s, writing nothing", async (_, save) => {
    const fake = await bindRecordsWith({ groceries: stored() });
    expect(save()).toEqual({ type: "error", message: "Shop name cannot be empty." });
    await settle();
    expect(writesOf(fake, "groceries")).toBe(0);
    expect(shops()).toEqual(stored());
  });

  it("deletes a shop together with its products, leaving the others", async () => {
    await bindRecordsWith({ groceries: stored() });
    expect(deleteShop("shop-1")).toEqual({ type: "success", message: "Shop deleted." });
    expect(shops()).toEqual([stored()[1]]);
    expect(JSON.stringify(shops())).not.toContain("prod-1");
  });
});

describe("products", () => {
  it("appends a product to its shop only, figures as numbers", async () => {
    await bindRecordsWith({ groceries: stored() });
    vi.useFakeTimers({ toFake: ["Date"] });
    vi.setSystemTime(1_717_400_000_500);
    vi.spyOn(Math, "random").mockReturnValue(0.5);
    expect(addProduct("shop-2", { name: " Olive Oil ", calories: "884", protein: "0" })).toEqual({ type: "success", message: "Product added!" });
    expect(shops()[1].products).toEqual([
      stored()[1].products[0],
      { id: "prod-1717400000500-0.5", name: "Olive Oil", calories: 884, protein: 0 },
    ]);
    expect(shops()[0]).toEqual(stored()[0]);
  });

  it("replaces the product with the same id in place", async () => {
    await bindRecordsWith({ groceries: stored() });
    expect(updateProduct("shop-1", "prod-1", { name: "Skyr & Berries", calories: "90,5", protein: "10" })).toEqual({
      type: "success",
      message: "Product updated!",
    });
    expect(shops()[0].products).toEqual([
      { id: "prod-1", name: "Skyr &amp; Berries", calories: 90.5, protein: 10 },
      stored()[0].products[1],
    ]);
    expect(shops()[1]).toEqual(stored()[1]);
  });

  it.each([
    ["without protein", { name: "Skyr", calories: "63", protein: "" }, "Product name, calories, and protein are required."],
    ["without a name", { name: "  ", calories: "63", protein: "11" }, "Product name, calories, and protein are required."],
    ["with negative calories", { name: "Skyr", calories: "-63", protein: "11" }, "Please correct the figures marked in red."],
  ])("refuses a product %s, writing nothing", async (_, draft, message) => {
    const fake = await bindRecordsWith({ groceries: stored() });
    expect(addProduct("shop-1", draft)).toEqual({ type: "error", message });
    expect(updateProduct("shop-1", "prod-1", draft)).toEqual({ type: "error", message });
    await settle();
    expect(writesOf(fake, "groceries")).toBe(0);
  });

  it("deletes one product of one shop", async () => {
    await bindRecordsWith({ groceries: stored() });
    expect(deleteProduct("shop-1", "prod-1")).toEqual({ type: "success", message: "Product deleted." });
    expect(shops()).toEqual([{ ...stored()[0], products: [stored()[0].products[1]] }, stored()[1]]);
  });
});
