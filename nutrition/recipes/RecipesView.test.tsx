// @vitest-environment jsdom
import { act, cleanup, fireEvent, render, screen, within } from "@testing-library/react";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { requestPlain } from "../../ai/client/aiRequests";
import { startApiKeyStore } from "../../ai/keys/apiKeyStore";
import { dayLogOf } from "../../core/dayLog/logData";
import { setPlatformForTests } from "../../core/platform";
import type { Recipe } from "../../core/records/recipes";
import { rootRecord } from "../../core/store/rootRecords";
import { bindRecordsWith } from "../../core/testing/records";
import { watchToasts, type ToastWatch } from "../../core/testing/toastWatch";
import { openFoodsCatalogue } from "../catalogue/openFoodsCatalogue";
import { choosePicture, pictureFile } from "../profilePages/testSupport";
import { RECIPE_PICTURE_MAX_BYTES } from "./RecipeFormDialog";
import { RecipesView } from "./RecipesView";

const pictures = vi.hoisted(() => ({ fake: null as unknown as ReturnType<typeof import("../profilePages/testSupport").fakePictureStore> }));
vi.mock("../../core/pictures", async () => {
  const { fakePictureStore } = await import("../profilePages/testSupport");
  pictures.fake = fakePictureStore();
  return pictures.fake.api;
});
vi.mock("../../ai/client/aiRequests", async (importOriginal) => ({
  ...(await importOriginal<typeof import("../../ai/client/aiRequests")>()),
  requestPlain: vi.fn(),
}));

const DAY = "2024-06-03";
const noop = () => {};
let toasts: ToastWatch;

const fishAndChips: Recipe = {
  id: "custom-1", name: "Fish &amp; Chips", calories: 800, protein: 35, carbs: 70, fat: 40, cost: 9, tags: ["pescetarian", "gluten"], rating: 4,
};
const tofuBowl: Recipe = { id: "custom-2", name: "Tofu Bowl", calories: 450, protein: 30, carbs: 40, fat: 15, cost: 4.5, tags: ["vegan", "high-protein", "soy"], rating: 2 };
const cheesePasta: Recipe = { id: "custom-3", name: "Cheese Pasta", calories: 600, protein: 20, carbs: 80, fat: 20, tags: ["vegetarian", "dairy"] };
const chatDish: Recipe = { id: "custom-4", name: "Chat Dish", calories: 300, protein: 10, carbs: 30, fat: 10 };

async function open(records: Record<string, unknown> = {}) {
  const fake = await bindRecordsWith(records);
  render(<RecipesView viewKey="recipes" currentDate={DAY} setView={noop} setCurrentDate={noop} workoutDuration="30" setWorkoutDuration={noop} />);
  return fake;
}

const recipes = () => rootRecord("customMeals").get();
const button = (name: string, scope: HTMLElement = document.body) => within(scope).getByRole("button", { name });
const click = (name: string, scope?: HTMLElement) => fireEvent.click(button(name, scope));
const dialog = () => screen.getByRole("dialog");
const list = () => screen.queryByRole("list", { name: "My Custom Recipes" });
const shownNames = () => (list() ? within(list()!).getAllByRole("listitem").filter((item) => item.parentElement === list()).map((row) => row.querySelector("button")?.textContent) : []);
const rowOf = (name: string) => button(name, list()!).closest("li") as HTMLElement;
const fieldOf = (label: string) => within(dialog()).getByLabelText(label) as HTMLInputElement;
const type = (label: string, value: string) => fireEvent.change(fieldOf(label), { target: { value } });
const settle = () => act(async () => new Promise((resolve) => setTimeout(resolve, 0)));

beforeEach(() => {
  toasts = watchToasts();
  pictures.fake.reset();
  vi.mocked(requestPlain).mockReset();
});
afterEach(() => {
  cleanup();
  toasts.stop();
  vi.useRealTimers();
  vi.restoreAllMocks();
  setPlatformForTests(null);
});

describe("my recipes", () => {
  it("lists each recipe with its name as typed, figures, cost in euros, tags and rating", async () => {
    await open({ customMeals: [fishAndChips, chatDish] });
    expect(shownNames()).toEqual(["Fish & Chips", "Chat Dish"]);
    expect(within(rowOf("Fish & Chips")).getByText("800 kcal, P:35g C:70g F:40g, €9.00")).toBeTruthy();
    expect(within(rowOf("Chat Dish")).getByText("300 kcal, P:10g C:30g F:10g, €0.00")).toBeTruthy();
    expect(within(within(rowOf("Fish & Chips")).getByRole("list", { name: "Tags of Fish & Chips" })).getAllByRole("listitem").map((chip) => chip.textContent)).toEqual([
      "Pescetarian",
      "Gluten",
    ]);
    const stars = within(screen.getByRole("group", { name: "Rating of Fish & Chips" })).getAllByRole("button");
    expect(stars.map((star) => star.getAttribute("aria-pressed"))).toEqual(["true", "true", "true", "true", "false"]);
  });

  it("filters by tags (all of them) and by a minimum rating that unrated recipes fail", async () => {
    await open({ customMeals: [fishAndChips, tofuBowl, cheesePasta] });
    const tags = screen.getByRole("group", { name: "Filter by tag" });
    click("Vegan", tags);
    click("High-protein", tags);
    expect(shownNames()).toEqual(["Tofu Bowl"]);
    expect(button("All", tags).getAttribute("aria-pressed")).toBe("false");
    click("High-protein", tags);
    click("All", tags);
    expect(shownNames()).toEqual(["Fish & Chips", "Tofu Bowl", "Cheese Pasta"]);

    const minimum = screen.getByRole("group", { name: "Min Rating" });
    click("2 stars", minimum);
    expect(shownNames()).toEqual(["Fish & Chips", "Tofu Bowl"]);
    click("4 stars", minimum);
    expect(shownNames()).toEqual(["Fish & Chips"]);
    click("5 stars", minimum);
    expect(shownNames()).toEqual([]);
    expect(screen.getByText("You haven't created any custom recipes yet.")).toBeTruthy();
    // The star of the current minimum takes it back to 0.
    click("5 stars", minimum);
    expect(shownNames()).toHaveLength(3);
  });

  it("shows only what suits the profile while the switch is on: vegan meets vegetarian, Milk hides dairy", async () => {
    await open({
      customMeals: [fishAndChips, tofuBowl, cheesePasta],
      profile: { name: "Ada", dietaryRestrictions: ["vegetarian"], allergies: ["Milk"] },
    });
    fireEvent.click(screen.getByRole("switch", { name: "Show Suitable Only" }));
    expect(shownNames()).toEqual(["Tofu Bowl"]);
    click("Vegan", screen.getByRole("group", { name: "Filter by tag" }));
    click("Gluten", screen.getByRole("group", { name: "Filter by tag" }));
    expect(shownNames()).toEqual([]);
    expect(screen.getByText("No recipes match your dietary profile.")).toBeTruthy();
  });

  it("without recipes, offers to create the first one", async () => {
    await open();
    expect(screen.getByText("You haven't created any custom recipes yet.")).toBeTruthy();
    click("Create First Recipe");
    expect(within(dialog()).getByRole("heading", { level: 2 }).textContent).toBe("Create Recipe");
  });

  it("rates with the stars, and the same star again makes the recipe unrated, without opening it", async () => {
    await open({ customMeals: [chatDish] });
    const stars = () => screen.getByRole("group", { name: "Rating of Chat Dish" });
    click("3 stars", stars());
    expect(recipes()[0].rating).toBe(3);
    click("3 stars", stars());
    expect(recipes()[0].rating).toBe(0);
    expect(screen.queryByRole("dialog")).toBeNull();
    expect(toasts.shown).toEqual([]);
  });

  it("puts the recipe's name on the shopping list once", async () => {
    await open({ customMeals: [fishAndChips] });
    click("Add Fish & Chips to shopping list");
    click("Add Fish & Chips to shopping list");
    expect(toasts.shown).toEqual([
      ["1 ingredient(s) added to shopping list!", "success"],
      ["All ingredients are already on your list.", "success"],
    ]);
    expect(rootRecord("shoppingList").get().map((item) => item.name)).toEqual(["Fish &amp; Chips"]);
    expect(screen.queryByRole("dialog")).toBeNull();
  });

  it("deletes at once and releases the picture of a recipe that had one", async () => {
    await open({ customMeals: [{ ...fishAndChips, imageUrl: "picture:1" }, chatDish] });
    click("Delete Fish & Chips");
    expect(toasts.shown).toEqual([["Recipe deleted!", "success"]]);
    expect(shownNames()).toEqual(["Chat Dish"]);
    expect(pictures.fake.state.releases).toBe(1);
  });

  it("opens the details on a row click: picture, figures, cost and tags", async () => {
    await open({ customMeals: [{ ...fishAndChips, imageUrl: "picture:7" }, chatDish] });
    expect(within(rowOf("Fish & Chips")).getByRole("img").getAttribute("src")).toBe("shown:thumbnail:picture:7");
    fireEvent.click(within(rowOf("Fish & Chips")).getByText("800 kcal, P:35g C:70g F:40g, €9.00"));
    expect(within(dialog()).getByRole("heading", { level: 2 }).textContent).toBe("Fish & Chips");
    expect(within(dialog()).getByRole("img").getAttribute("src")).toBe("shown:full:picture:7");
    const figures = [...dialog().querySelectorAll("dl > div")].map((tile) => [tile.querySelector("dd")?.textContent, tile.querySelector("dt")?.textContent]);
    expect(figures).toEqual([
      ["800", "Calories"],
      ["35", "Protein (g)"],
      ["70", "Carbs (g)"],
      ["40", "Fat (g)"],
    ]);
    expect(within(dialog()).getByText("Estimated Cost").nextElementSibling?.textContent).toBe("€9.00");
    expect(within(dialog()).getByRole("list", { name: "Tags" }).textContent).toBe("PescetarianGluten");
    click("Close", dialog());

    // No cost, no tags, no picture: none of their boxes.
    fireEvent.click(button("Chat Dish", list()!));
    expect(within(dialog()).queryByText("Estimated Cost")).toBeNull();
    expect(within(dialog()).queryByText("Tags")).toBeNull();
    expect(within(dialog()).queryByRole("img")).toBeNull();
  });
});

describe("the recipe form", () => {
  it("creates a recipe with tags; an empty cost is stored as 0 and shown as €0.00", async () => {
    await open();
    click("Add Recipe");
    type("Recipe Name", "Lentil & Rice");
    type("Calories", "520,5");
    type("Protein (g)", "22");
    const tags = within(dialog()).getByRole("group", { name: "Tags" });
    click("Vegan", tags);
    click("Soy", tags);
    expect(button("Vegan", tags).className).toContain("bg-teal-500");
    expect(button("Soy", tags).className).toContain("bg-red-500");
    click("Save Recipe", dialog());
    expect(toasts.shown).toEqual([["Recipe created!", "success"]]);
    expect(screen.queryByRole("dialog")).toBeNull();
    expect(recipes()).toEqual([
      { id: expect.stringMatching(/^custom-\d+$/), name: "Lentil &amp; Rice", calories: 520.5, protein: 22, carbs: 0, fat: 0, cost: 0, tags: ["vegan", "soy"], imageUrl: "" },
    ]);
    expect(within(rowOf("Lentil & Rice")).getByText("520.5 kcal, P:22g C:0g F:0g, €0.00")).toBeTruthy();
  });

  it.each<[string, Record<string, string>, string]>([
    ["an empty name", { Calories: "300" }, "Recipe Name and Calories are required."],
    ["calories 0", { "Recipe Name": "Tea", Calories: "0" }, "Recipe Name and Calories are required."],
    ["a negative cost", { "Recipe Name": "Tea", Calories: "30", "Cost (€)": "-2" }, "Please enter valid numbers."],
    ["protein that is not a number", { "Recipe Name": "Tea", Calories: "30", "Protein (g)": "some" }, "Please enter valid numbers."],
  ])("refuses %s, keeping the form open with what was typed", async (_case, typed, message) => {
    await open();
    click("Add Recipe");
    for (const [label, value] of Object.entries(typed)) type(label, value);
    click("Save Recipe", dialog());
    expect(toasts.shown).toEqual([[message, "error"]]);
    expect(recipes()).toEqual([]);
    for (const [label, value] of Object.entries(typed)) expect(fieldOf(label).value).toBe(value);
  });

  it("marks a refused figure beside its field", async () => {
    await open();
    click("Add Recipe");
    type("Cost (€)", "-2");
    expect(fieldOf("Cost (€)").getAttribute("aria-invalid")).toBe("true");
    expect(within(dialog()).getByText("Enter euros from 0 to 10,000.")).toBeTruthy();
  });

  it("edits with the name as typed; saving unchanged keeps the name, id and rating as they were", async () => {
    await open({ customMeals: [fishAndChips, chatDish] });
    click("Edit Fish & Chips");
    expect(within(dialog()).getByRole("heading", { level: 2 }).textContent).toBe("Edit Recipe");
    expect([fieldOf("Recipe Name").value, fieldOf("Calories").value, fieldOf("Cost (€)").value]).toEqual(["Fish & Chips", "800", "9"]);
    click("Save Recipe", dialog());
    expect(toasts.shown).toEqual([["Recipe updated!", "success"]]);
    expect(recipes()).toEqual([{ ...fishAndChips, imageUrl: "" }, chatDish]);

    click("Edit Fish & Chips");
    type("Recipe Name", "Fish & Chips & Peas");
    click("Save Recipe", dialog());
    expect(recipes()[0]).toMatchObject({ id: "custom-1", name: "Fish &amp; Chips &amp; Peas", rating: 4 });
    expect(shownNames()).toEqual(["Fish & Chips & Peas", "Chat Dish"]);
  });

  it.each<[string, number, boolean]>([
    ["exactly 2 MiB is taken", RECIPE_PICTURE_MAX_BYTES, true],
    ["one byte more is refused", RECIPE_PICTURE_MAX_BYTES + 1, false],
  ])("a picture of %s", async (_case, size, isTaken) => {
    await open();
    click("Add Recipe");
    choosePicture("Choose a recipe picture", pictureFile(size));
    await settle();
    type("Recipe Name", "Pie");
    type("Calories", "400");
    click("Save Recipe", dialog());
    if (isTaken) {
      expect(toasts.shown).toEqual([["Recipe created!", "success"]]);
      expect(recipes()[0].imageUrl).toBe("picture:1");
      expect(within(rowOf("Pie")).getByRole("img").getAttribute("src")).toBe("shown:thumbnail:picture:1");
    } else {
      expect(toasts.shown).toEqual([
        ["Image size should be less than 2MB.", "error"],
        ["Recipe created!", "success"],
      ]);
      expect(pictures.fake.state.stored).toEqual([]);
      expect(recipes()[0].imageUrl).toBe("");
    }
  });

  it("clicking the preview takes the picture out; saving then releases the old one", async () => {
    await open({ customMeals: [{ ...chatDish, imageUrl: "picture:3" }] });
    click("Edit Chat Dish");
    expect(within(dialog()).getByRole("img").getAttribute("src")).toBe("shown:full:picture:3");
    click("Remove picture", dialog());
    expect(button("Upload an Image (Optional)", dialog())).toBeTruthy();
    expect(recipes()[0].imageUrl).toBe("picture:3");
    click("Save Recipe", dialog());
    expect(recipes()[0].imageUrl).toBe("");
    expect(pictures.fake.state.releases).toBe(1);
  });
});

describe("discover", () => {
  it("shows Loading... for a second with its tab disabled, then the presets", async () => {
    await open();
    vi.useFakeTimers();
    const tab = screen.getByRole("tab", { name: "Discover" });
    fireEvent.click(tab);
    expect(screen.getByText("Loading...")).toBeTruthy();
    expect(tab.hasAttribute("disabled")).toBe(true);
    act(() => vi.advanceTimersByTime(999));
    expect(screen.getByText("Loading...")).toBeTruthy();
    act(() => vi.advanceTimersByTime(1));
    expect(screen.queryByText("Loading...")).toBeNull();
    expect(tab.hasAttribute("disabled")).toBe(false);
    const presets = screen.getByRole("list", { name: "Discover New Recipes" });
    expect(within(presets).getAllByRole("listitem")).toHaveLength(8);
    expect(within(presets).getByText("250 kcal, P:20g C:30g F:5g")).toBeTruthy();

    // Each choice of the tab loads again.
    fireEvent.click(screen.getByRole("tab", { name: "My Recipes" }));
    fireEvent.click(tab);
    expect(screen.getByText("Loading...")).toBeTruthy();
  });

  it("adds a preset's ingredients to the shopping list and opens its details on a row click", async () => {
    await open({ shoppingList: [{ id: 1, name: "avocado", checked: false }] });
    vi.useFakeTimers();
    fireEvent.click(screen.getByRole("tab", { name: "Discover" }));
    act(() => vi.advanceTimersByTime(1_000));
    click("Add ingredients of Avocado Toast with Egg to shopping list");
    expect(toasts.shown).toEqual([["3 ingredient(s) added to shopping list!", "success"]]);
    expect(screen.queryByRole("dialog")).toBeNull();

    fireEvent.click(screen.getByText("400 kcal, P:35g C:15g F:22g"));
    expect(within(dialog()).getByRole("heading", { level: 2 }).textContent).toBe("Baked Salmon & Asparagus");
    expect(within(dialog()).getByText("€5.50")).toBeTruthy();
    expect(within(dialog()).queryByText("Tags")).toBeNull();
  });
});

describe("open foods", () => {
  it("adds a whole serving as a snack of the shown day, twice as two entries, without a toast", async () => {
    await open();
    fireEvent.click(screen.getByRole("tab", { name: "Open Foods DB" }));
    const dishes = screen.getByRole("list", { name: "Open Foods Database" });
    expect(within(dishes).getAllByRole("listitem")).toHaveLength(openFoodsCatalogue.length);
    expect(within(dishes).getByText("285 kcal / 107g")).toBeTruthy();
    click("Add Pizza Margherita (1 slice) to log", dishes);
    click("Add Pizza Margherita (1 slice) to log", dishes);
    const meals = dayLogOf(rootRecord("logData").get(), DAY).meals;
    expect(meals.map((meal) => [meal.name, meal.mealType, meal.calories])).toEqual([
      ["Pizza Margherita (1 slice)", "Snacks", 285],
      ["Pizza Margherita (1 slice)", "Snacks", 285],
    ]);
    expect(meals[0].id).not.toBe(meals[1].id);
    expect(toasts.shown).toEqual([]);
  });
});

describe("the AI dialogs", () => {
  it("saves the recipe of Add with AI with a custom id", async () => {
    const fake = await open({ customMeals: [chatDish] });
    fake.state.secrets.set("gemini", "test-key");
    await startApiKeyStore();
    vi.mocked(requestPlain).mockResolvedValue({ kind: "text", text: "**Chicken Curry**\nCalories: 650, Protein: 40g, Carbs: 55g, Fat: 25g, Cost: 4.5" });
    click("Add with AI");
    fireEvent.change(within(dialog()).getByRole("textbox"), { target: { value: "a chicken curry" } });
    click("Generate Recipe Info", dialog());
    await within(dialog()).findByText("Review and adjust the AI-generated estimate before saving.");
    click("Save Recipe", dialog());
    expect(toasts.last()).toEqual(["AI Recipe saved!", "success"]);
    expect(recipes()[1]).toEqual({ id: expect.stringMatching(/^custom-\d+$/), name: "Chicken Curry", calories: 650, protein: 40, carbs: 55, fat: 25, cost: 4.5, tags: [] });
    expect(shownNames()).toEqual(["Chat Dish", "Chicken Curry"]);
  });

  it("opens the pantry scanner", async () => {
    await open();
    click("Scan Pantry");
    expect(within(dialog()).getByRole("heading", { level: 2 }).textContent).toBe("AI Pantry Scanner");
  });
});
