import { describe, expect, it } from "vitest";
import { AppPage, ONBOARDED_PROFILE } from "./appPage";
import { pageSession } from "./pageSession";

let app: AppPage;
const pages = pageSession();

interface StoredRecipe {
  id: string;
  name: string;
  calories: number;
  cost: number;
  tags: string[];
  rating?: number;
}

const storedRecipes = async () => (await app.readRecord("customMeals")) as StoredRecipe[];
const storedItems = async () => (await app.readRecord("shoppingList")) as Array<{ id: number; name: string; checked: boolean }>;

describe("recipes and the shopping list", () => {
  it("a tagged recipe is found by Show Suitable Only, rated, put on the shopping list, ticked and cleared", async () => {
    const profile = { ...ONBOARDED_PROFILE, dietaryRestrictions: ["vegetarian"], allergies: ["Milk"] };
    const cheese = { id: "custom-1", name: "Cheese Toast", calories: 350, protein: 12, carbs: 30, fat: 18, cost: 1.5, tags: ["vegetarian", "dairy"] };
    app = await pages.open({ seed: { profile, customMeals: [cheese] } });
    await app.waitPastSplash();
    await app.goTo("Recipes");
    const view = app.page.locator("[data-view='recipes']");

    await view.getByRole("button", { name: "Add Recipe" }).click();
    const form = app.page.getByRole("dialog", { name: "Create Recipe" });
    await form.getByLabel("Recipe Name").fill("Tofu & Greens");
    await form.getByLabel("Calories").fill("420");
    await form.getByLabel("Protein (g)").fill("28,5");
    const tags = form.getByRole("group", { name: "Tags" });
    await tags.getByRole("button", { name: "Vegan" }).click();
    await tags.getByRole("button", { name: "Soy" }).click();
    await form.getByRole("button", { name: "Save Recipe" }).click();
    await app.toast("Recipe created!").waitFor();
    await expect.poll(storedRecipes).toEqual([
      cheese,
      { id: expect.stringMatching(/^custom-\d+$/), name: "Tofu &amp; Greens", calories: 420, protein: 28.5, carbs: 0, fat: 0, cost: 0, tags: ["vegan", "soy"], imageUrl: "" },
    ]);

    const recipes = view.getByRole("list", { name: "My Custom Recipes" });
    // The first button of a row is its name.
    const rowNames = () => recipes.locator(":scope > li").evaluateAll((rows) => rows.map((row) => row.querySelector("button")?.textContent));
    expect(await rowNames()).toEqual(["Cheese Toast", "Tofu & Greens"]);
    await recipes.getByText("420 kcal, P:28.5g C:0g F:0g, €0.00").waitFor();

    // Vegetarian is met by vegan; the Milk allergy hides the dairy recipe.
    await view.getByRole("switch", { name: "Show Suitable Only" }).click();
    await expect.poll(rowNames).toEqual(["Tofu & Greens"]);

    await view.getByRole("group", { name: "Rating of Tofu & Greens" }).getByRole("button", { name: "4 stars" }).click();
    await expect.poll(async () => (await storedRecipes())[1].rating).toBe(4);
    await view.getByRole("group", { name: "Min Rating" }).getByRole("button", { name: "4 stars" }).click();
    await expect.poll(rowNames).toEqual(["Tofu & Greens"]);
    await app.page.screenshot({ path: "/tmp/recipes-view.png" });

    await view.getByRole("button", { name: "Add Tofu & Greens to shopping list" }).click();
    await app.toast("1 ingredient(s) added to shopping list!").waitFor();
    await app.goTo("Shopping");
    const shopping = app.page.locator("[data-view='shopping']");
    await shopping.getByPlaceholder("Add a new item...").fill("Lemons");
    await shopping.getByRole("button", { name: "Add item" }).click();
    await shopping.getByRole("checkbox", { name: "Tofu & Greens" }).check();
    await expect.poll(storedItems).toEqual([
      { id: expect.any(Number), name: "Tofu &amp; Greens", checked: true },
      { id: expect.any(Number), name: "Lemons", checked: false },
    ]);
    await app.page.screenshot({ path: "/tmp/shopping-view.png" });
    await shopping.getByRole("button", { name: "Clear Checked" }).click();
    await expect.poll(async () => (await storedItems()).map((item) => item.name)).toEqual(["Lemons"]);
    expect(await shopping.getByRole("checkbox").count()).toBe(1);
  });

  it("a list of ten thousand items opens, and ticking and clearing work on it", async () => {
    const items = Array.from({ length: 10_000 }, (_, n) => ({ id: 1_700_000_000_000 + n + 0.5, name: `Item ${n}`, checked: false }));
    app = await pages.open({ seed: { profile: ONBOARDED_PROFILE, shoppingList: items } });
    await app.waitPastSplash();
    await app.goTo("Shopping");
    const shopping = app.page.locator("[data-view='shopping']");
    await shopping.getByText("Item 9999", { exact: true }).waitFor();

    // Role queries name every one of the ten thousand rows; a text match finds the one.
    await shopping.locator("label", { hasText: /^Item 5000$/ }).locator("input").check();
    await shopping.getByRole("button", { name: "Clear Checked" }).click();
    await shopping.getByText("Item 5000", { exact: true }).waitFor({ state: "detached" });
    const left = await storedItems();
    expect(left).toHaveLength(9_999);
    expect(left.some((item) => item.name === "Item 5000" || item.checked)).toBe(false);
  });
});
