// @vitest-environment jsdom
import { cleanup, fireEvent, render, screen, within } from "@testing-library/react";
import { afterEach, beforeEach, describe, expect, it } from "vitest";
import { setPlatformForTests } from "../../core/platform";
import type { GroceryShop } from "../../core/records/groceries";
import { rootRecord } from "../../core/store/rootRecords";
import { bindRecordsWith } from "../../core/testing/records";
import { watchToasts, type ToastWatch } from "../../core/testing/toastWatch";
import { GroceriesView } from "./GroceriesView";

const noop = () => {};
let toasts: ToastWatch;

const market: GroceryShop = {
  id: "shop-1",
  name: "Bio &amp; Co",
  products: [
    { id: "prod-1", name: "Bread", calories: 250, protein: 9 },
    { id: "prod-2", name: "Olive Oil", calories: 0, protein: 0 },
    { id: "prod-3", name: "Skyr", calories: 200, protein: 20 },
    { id: "prod-4", name: "Tuna", calories: 100, protein: 25 },
  ],
};
const dairy: GroceryShop = { id: "shop-2", name: "Dairy Farm", products: [{ id: "prod-5", name: "Quark", calories: 200, protein: 20 }] };

async function open(groceries: GroceryShop[]) {
  await bindRecordsWith({ groceries });
  render(<GroceriesView viewKey="groceries" currentDate="2025-01-15" setView={noop} setCurrentDate={noop} workoutDuration="30" setWorkoutDuration={noop} />);
}

const shops = () => rootRecord("groceries").get();
const dialog = () => screen.getByRole("dialog");
const shopCard = (name: string) => screen.getByRole("region", { name });
const view = () => screen.getByRole("region", { name: "Groceries" });
const shownShopNames = () => within(view()).queryAllByRole("region").map((region) => region.getAttribute("aria-label"));
const click = (name: string, scope: HTMLElement = document.body) => fireEvent.click(within(scope).getByRole("button", { name }));
const expand = (shopName: string) => fireEvent.click(within(shopCard(shopName)).getByRole("button", { name: shopName }));
const type = (label: string, value: string) => fireEvent.change(within(dialog()).getByLabelText(label), { target: { value } });
const slide = (value: string) => fireEvent.change(screen.getByLabelText("Filter Ratio:"), { target: { value } });
const productNames = (shopName: string) =>
  within(within(shopCard(shopName)).getByRole("list")).getAllByRole("listitem").map((item) => within(item).getAllByRole("button")[0].textContent);
const badge = (productName: string) => screen.getByLabelText(`Protein ratio of ${productName}`).textContent;

beforeEach(() => {
  toasts = watchToasts();
});
afterEach(() => {
  cleanup();
  toasts.stop();
  setPlatformForTests(null);
});

describe("the shop list", () => {
  it("says when no shop was added yet", async () => {
    await open([]);
    expect(screen.getByText("You haven't added any grocery shops yet.")).toBeTruthy();
    slide("0.05");
    expect(screen.getByText("You haven't added any grocery shops yet.")).toBeTruthy();
  });

  it("shows names unescaped, shops collapsed until clicked, products with their ratio and figures", async () => {
    await open([market]);
    expect(shownShopNames()).toEqual(["Bio & Co"]);
    expect(within(shopCard("Bio & Co")).queryByRole("list")).toBeNull();
    expand("Bio & Co");
    expect(productNames("Bio & Co")).toEqual(["Bread", "Olive Oil", "Skyr", "Tuna"]);
    expect(["Bread", "Olive Oil", "Skyr", "Tuna"].map(badge)).toEqual(["0.036", "N/A", "0.100", "0.250"]);
    expect(screen.queryByRole("table")).toBeNull();
    fireEvent.click(screen.getByRole("button", { name: "Skyr" }));
    const rows = within(screen.getByRole("table")).getAllByRole("row").map((row) => row.textContent);
    expect(rows).toEqual(["Calories200 kcal", "Protein20 g"]);
    expand("Bio & Co");
    expect(within(shopCard("Bio & Co")).queryByRole("list")).toBeNull();
  });
});

describe("filtering and sorting", () => {
  // The expanded shop stays expanded when a shop before it is filtered out.
  it.each([
    ["0.10", ["Dairy Farm", "Bio & Co"], ["Skyr", "Tuna"]],
    ["0.11", ["Bio & Co"], ["Tuna"]],
    ["0.01", ["Dairy Farm", "Bio & Co"], ["Bread", "Skyr", "Tuna"]],
  ])("at %s shows shops %j, Bio & Co with %j", async (threshold, shopNames, products) => {
    await open([dairy, market]);
    expand("Bio & Co");
    slide(threshold);
    expect(screen.getByText(threshold, { selector: "output" })).toBeTruthy();
    expect(shownShopNames()).toEqual(shopNames);
    expect(productNames("Bio & Co")).toEqual(products);
  });

  it("keeps an empty shop at 0 but says nothing matches once every shop is filtered out", async () => {
    await open([{ id: "shop-3", name: "Corner Shop", products: [] }, dairy]);
    expect(shownShopNames()).toEqual(["Corner Shop", "Dairy Farm"]);
    slide("0.2");
    expect(shownShopNames()).toEqual([]);
    expect(screen.getByText("No products match the current filter.")).toBeTruthy();
    slide("0");
    expect(shownShopNames()).toEqual(["Corner Shop", "Dairy Farm"]);
  });

  it("sorts by ratio with the active toggle, and turns sorting off when it is pressed again", async () => {
    await open([market]);
    expand("Bio & Co");
    const ascending = screen.getByRole("button", { name: "Sort Ascending" });
    const descending = screen.getByRole("button", { name: "Sort Descending" });
    expect([ascending.title, descending.title]).toEqual(["Sort Ascending", "Sort Descending"]);

    fireEvent.click(ascending);
    expect(productNames("Bio & Co")).toEqual(["Olive Oil", "Bread", "Skyr", "Tuna"]);
    expect([ascending.getAttribute("aria-pressed"), descending.getAttribute("aria-pressed")]).toEqual(["true", "false"]);
    expect(ascending.className).toContain("bg-teal-500");

    fireEvent.click(descending);
    expect(productNames("Bio & Co")).toEqual(["Tuna", "Skyr", "Bread", "Olive Oil"]);
    fireEvent.click(descending);
    expect(productNames("Bio & Co")).toEqual(["Bread", "Olive Oil", "Skyr", "Tuna"]);
    expect(descending.getAttribute("aria-pressed")).toBe("false");
    expect(shops()).toEqual([market]);
  });
});

describe("the shop dialog", () => {
  it("adds a shop, refusing an empty name with the dialog and text kept", async () => {
    await open([]);
    click("Add Shop");
    expect(within(dialog()).getByRole("heading").textContent).toBe("Add Shop");
    type("Shop Name", "   ");
    click("Save", dialog());
    expect(toasts.last()).toEqual(["Shop name cannot be empty.", "error"]);
    expect((within(dialog()).getByLabelText("Shop Name") as HTMLInputElement).value).toBe("   ");
    type("Shop Name", " Bread & Butter ");
    click("Save", dialog());
    expect(toasts.last()).toEqual(["Shop added!", "success"]);
    expect(screen.queryByRole("dialog")).toBeNull();
    expect(shops().map((shop) => [shop.name, shop.products])).toEqual([["Bread &amp; Butter", []]]);
    expect(shops()[0].id).toMatch(/^shop-\d+-0\.\d+$/);
    expect(shownShopNames()).toEqual(["Bread & Butter"]);
  });

  it("edits a shop from its unescaped name, and saving again does not escape twice", async () => {
    await open([market]);
    for (let save = 0; save < 2; save++) {
      click("Edit Bio & Co");
      expect(within(dialog()).getByRole("heading").textContent).toBe("Edit Shop");
      expect((within(dialog()).getByLabelText("Shop Name") as HTMLInputElement).value).toBe("Bio & Co");
      click("Save", dialog());
      expect(toasts.last()).toEqual(["Shop updated!", "success"]);
    }
    expect(shops()).toEqual([market]);
  });

  it("deletes a shop with its products at once", async () => {
    await open([market, dairy]);
    click("Delete Bio & Co");
    expect(toasts.last()).toEqual(["Shop deleted.", "success"]);
    expect(shops()).toEqual([dairy]);
    expect(shownShopNames()).toEqual(["Dairy Farm"]);
  });
});

describe("the product dialog", () => {
  it("refuses a product without protein, then accepts protein 0 and shows it in the shop", async () => {
    await open([dairy]);
    expand("Dairy Farm");
    click("Add Product", shopCard("Dairy Farm"));
    expect(within(dialog()).getByRole("heading").textContent).toBe("Add Product");
    type("Product Name", "Butter & Salt");
    type("Calories*", "717");
    click("Save Product", dialog());
    expect(toasts.last()).toEqual(["Product name, calories, and protein are required.", "error"]);
    expect((within(dialog()).getByLabelText("Calories*") as HTMLInputElement).value).toBe("717");
    type("Protein (g)*", "0");
    click("Save Product", dialog());
    expect(toasts.last()).toEqual(["Product added!", "success"]);
    expect(screen.queryByRole("dialog")).toBeNull();
    expect(shops()[0].products.map(({ name, calories, protein }) => [name, calories, protein])).toEqual([
      ["Quark", 200, 20],
      ["Butter &amp; Salt", 717, 0],
    ]);
    expect(productNames("Dairy Farm")).toEqual(["Quark", "Butter & Salt"]);
    expect(badge("Butter & Salt")).toBe("0.000");
  });

  it("marks a negative figure beside its field and holds the save back", async () => {
    await open([dairy]);
    expand("Dairy Farm");
    click("Add Product", shopCard("Dairy Farm"));
    type("Product Name", "Quark");
    type("Calories*", "-5");
    type("Protein (g)*", "12");
    expect(within(dialog()).getByText("Enter kcal from 0 to 100,000.")).toBeTruthy();
    expect((within(dialog()).getByRole("button", { name: "Save Product" }) as HTMLButtonElement).disabled).toBe(true);
    type("Calories*", "67,5");
    click("Save Product", dialog());
    expect(shops()[0].products[1]).toMatchObject({ name: "Quark", calories: 67.5, protein: 12 });
  });

  it("edits a product in place from its stored figures and deletes another", async () => {
    await open([market]);
    expand("Bio & Co");
    click("Edit Skyr");
    expect(within(dialog()).getByRole("heading").textContent).toBe("Edit Product");
    expect(["Product Name", "Calories*", "Protein (g)*"].map((label) => (within(dialog()).getByLabelText(label) as HTMLInputElement).value)).toEqual([
      "Skyr",
      "200",
      "20",
    ]);
    type("Protein (g)*", "22");
    click("Save Product", dialog());
    expect(toasts.last()).toEqual(["Product updated!", "success"]);
    click("Delete Bread");
    expect(toasts.last()).toEqual(["Product deleted.", "success"]);
    expect(shops()[0].products.map((product) => [product.id, product.protein])).toEqual([
      ["prod-2", 0],
      ["prod-3", 22],
      ["prod-4", 25],
    ]);
    expect(badge("Skyr")).toBe("0.110");
  });
});
