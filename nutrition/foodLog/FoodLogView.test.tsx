// @vitest-environment jsdom
import { act, cleanup, fireEvent, render, screen, within } from "@testing-library/react";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { requestOneShot } from "../../ai/client/aiRequests";
import { startApiKeyStore } from "../../ai/keys/apiKeyStore";
import { bindRecordsWith, writesOf } from "../../core/testing/records";
import { watchToasts, type ToastWatch } from "../../core/testing/toastWatch";
import { setPlatformForTests } from "../../core/platform";
import { rootRecord } from "../../core/store/rootRecords";
import { loadReferenceCatalogue, type ReferenceCatalogue, type ReferenceFood } from "../reference/referenceCatalogue";
import { FoodLogView } from "./FoodLogView";

// A few reference foods stand in for the whole database.
vi.mock("../reference/referenceCatalogue", () => ({ loadReferenceCatalogue: vi.fn() }));

vi.mock("../../ai/client/aiRequests", async (importOriginal) => ({
  ...(await importOriginal<typeof import("../../ai/client/aiRequests")>()),
  requestOneShot: vi.fn(),
}));

const DAY = "2024-05-02";
const noop = () => {};
let toasts: ToastWatch;
let fake: Awaited<ReturnType<typeof bindRecordsWith>>;

const flush = () => act(async () => {
  for (let i = 0; i < 10; i++) await Promise.resolve();
});

// Opens the view and lets the reference catalogue arrive (unless the test holds it back).
async function open(records: Record<string, unknown> = {}) {
  fake = await bindRecordsWith(records);
  render(
    <FoodLogView
      viewKey="log"
      currentDate={DAY}
      setView={noop}
      setCurrentDate={noop}
      workoutDuration="30"
      setWorkoutDuration={noop}
    />,
  );
  await flush();
}

const referenceFood = (id: string, name: string, group: string, rest: Partial<ReferenceFood> = {}): ReferenceFood => ({
  id,
  name,
  group,
  calories: 50,
  protein: 1,
  carbs: 10,
  fat: 1,
  source: "USDA SR",
  portions: [],
  ...rest,
});

const APPLES = referenceFood("sr_09003", "Apples, raw, with skin", "Fruits and Fruit Juices", {
  calories: 52,
  protein: 0.26,
  carbs: 13.81,
  fat: 0.17,
  sugar: 10.39,
  portions: [
    { amount: 1, description: "cup, sliced", grams: 110 },
    { amount: 1, description: 'medium (3" dia)', grams: 182 },
    { amount: 0.5, description: "cup", grams: 61 },
  ],
  micronutrients: { vitaminC: 4.6, vitaminD: 0, calcium: 6 },
});
const MILK = referenceFood("sr_01077", "Milk, whole, 3.25% milkfat", "Dairy and Egg Products", { micronutrients: { calcium: 113 } });
const REFERENCE_FOODS = [APPLES, MILK];

// Finds by the words' starts, as the real catalogue does, among the few foods above.
function fakeCatalogue(foods: ReferenceFood[] = REFERENCE_FOODS): ReferenceCatalogue {
  return {
    size: foods.length,
    search: vi.fn((text: string) => {
      const words = text.toLowerCase().split(/\W+/).filter(Boolean);
      return foods.filter((food) => words.length > 0 && words.every((word) => food.name.toLowerCase().split(/\W+/).some((part) => part.startsWith(word))));
    }),
  };
}

const typeSearch = (text: string) => fireEvent.change(screen.getByPlaceholderText("Search for food by name..."), { target: { value: text } });

// Types the text and waits for the search that follows a pause.
// The catalogue's load, started by the first keystroke, lands during the pause.
async function search(text: string) {
  typeSearch(text);
  await act(() => vi.advanceTimersByTimeAsync(500));
}

const gramsField = (food: string) => screen.getByRole<HTMLInputElement>("textbox", { name: `Grams of ${food}` });
const typeGrams = (food: string, text: string) => fireEvent.change(gramsField(food), { target: { value: text } });
const addButton = (food: string) => screen.getByRole<HTMLButtonElement>("button", { name: `Add ${food}` });
const refusalOf = (field: HTMLElement) => {
  const id = field.getAttribute("aria-describedby");
  return id ? document.getElementById(id)?.textContent : undefined;
};

async function lookUp(code: string) {
  fireEvent.change(screen.getByPlaceholderText("...or enter EAN barcode"), { target: { value: code } });
  fireEvent.click(screen.getByRole("button", { name: "Look up barcode" }));
  await flush();
}

const meals = () => rootRecord("logData").get()[DAY]?.meals ?? [];
const lastToast = () => toasts.last();

beforeEach(() => {
  vi.mocked(loadReferenceCatalogue).mockReset();
  vi.mocked(loadReferenceCatalogue).mockResolvedValue(fakeCatalogue());
  vi.useFakeTimers({ toFake: ["Date", "setTimeout", "clearTimeout"] });
  vi.setSystemTime(new Date(2024, 4, 2, 10, 0));
  vi.spyOn(console, "error").mockImplementation(() => {});
  toasts = watchToasts();
});
afterEach(() => {
  cleanup();
  toasts.stop();
  vi.useRealTimers();
  vi.restoreAllMocks();
  setPlatformForTests(null);
});

describe("search and weighed add", () => {
  it("lists matches 500 ms after the last keystroke", async () => {
    await open({ customMeals: [{ id: "custom-1", name: "Apple Pie", calories: 300 }] });
    typeSearch("ap");
    await act(() => vi.advanceTimersByTimeAsync(400));
    typeSearch("apple");
    await act(() => vi.advanceTimersByTimeAsync(499));
    expect(screen.queryByRole("list", { name: "Search Results" })).toBeNull();
    await act(() => vi.advanceTimersByTimeAsync(1));
    const rows = within(screen.getByRole("list", { name: "Search Results" })).getAllByRole("listitem");
    expect(rows.map((row) => row.textContent)).toEqual(
      ["Apple Pie300 kcal / serving", "Apple95 kcal / 182g", "Apples, raw, with skinFruits and Fruit Juices52 kcal / 100g"].map((t) => expect.stringContaining(t)),
    );
    expect(gramsField("Apple Pie").value).toBe("100");
  });

  it("searches at once on Enter, and not again when the pause ends", async () => {
    await open();
    typeSearch("egg");
    fireEvent.click(screen.getByRole("button", { name: "Search" }));
    expect(screen.getByRole("list", { name: "Search Results" })).toBeTruthy();
    typeGrams("Whole Egg", "60");
    act(() => vi.advanceTimersByTime(500));
    expect(gramsField("Whole Egg").value).toBe("60");
  });

  it.each(["zzqx", "Zoë O'Brien & <Co>"])("says when nothing matches %j, with the text as typed", async (text) => {
    await open();
    await search(text);
    expect(screen.getByText(`No foods found for '${text}'`)).toBeTruthy();
    expect(screen.queryByRole("list", { name: "Search Results" })).toBeNull();
    await search("apple");
    expect(screen.queryByText(/No foods found/)).toBeNull();
  });

  it("adds 91 g of Apple to the log and the plan for the chosen meal", async () => {
    await open();
    fireEvent.change(screen.getByRole("combobox", { name: "For:" }), { target: { value: "Snacks" } });
    await search("apple");
    fireEvent.change(screen.getByLabelText("Grams of Apple"), { target: { value: "91" } });
    fireEvent.click(screen.getByRole("button", { name: "Add Apple" }));
    expect(meals()).toEqual([expect.objectContaining({ name: "Apple (91g)", calories: 48, mealType: "Snacks", amount: 91 })]);
    expect(rootRecord("mealPlan").get()[DAY].snacks).toEqual(meals());
    expect(lastToast()).toEqual(["Apple (91g) added!", "success"]);
    expect((screen.getByPlaceholderText("Search for food by name...") as HTMLInputElement).value).toBe("apple");
    expect(screen.getByRole("list", { name: "Today's Log" }).textContent).toContain("Apple (91g)");
  });

  it("remembers typed amounts across searches", async () => {
    await open();
    await search("banana");
    typeGrams("Banana", "60");
    await search("apple");
    await search("banana");
    expect(gramsField("Banana").value).toBe("60");
  });

  it("keeps a cleared grams field empty, so typing 120 after select-all logs 120 g", async () => {
    await open();
    await search("banana");
    expect(gramsField("Banana").value).toBe("118");
    typeGrams("Banana", "");
    expect(gramsField("Banana").value).toBe("");
    expect(addButton("Banana").disabled).toBe(true);
    for (const text of ["1", "12", "120"]) typeGrams("Banana", text);
    expect(gramsField("Banana").value).toBe("120");
    fireEvent.click(addButton("Banana"));
    expect(meals()).toEqual([expect.objectContaining({ name: "Banana (120g)", amount: 120, calories: 107 })]);
  });

  it("clears the results at once for an empty search", async () => {
    await open();
    await search("egg");
    fireEvent.change(screen.getByPlaceholderText("Search for food by name..."), { target: { value: "" } });
    fireEvent.click(screen.getByRole("button", { name: "Search" }));
    expect(screen.queryByRole("list", { name: "Search Results" })).toBeNull();
    expect(screen.queryByText("Searching...")).toBeNull();
  });
});

describe("reference foods", () => {
  const portionPicker = (food: string) => screen.getByRole<HTMLSelectElement>("combobox", { name: `Portion of ${food}` });
  const resultNames = () =>
    within(screen.getByRole("list", { name: "Search Results" }))
      .getAllByRole("listitem")
      .map((row) => row.querySelector("p span")?.textContent);
  const failure = "The reference food database could not be loaded: chunk missing";

  function heldBack() {
    let arrive: (catalogue: ReferenceCatalogue) => void = () => {};
    vi.mocked(loadReferenceCatalogue).mockReturnValue(new Promise((resolve) => (arrive = resolve)));
    return (catalogue: ReferenceCatalogue) => act(async () => arrive(catalogue));
  }

  it("come after recipes, built-in foods and Open Foods dishes, loaded once on first use, not when the view opens", async () => {
    await open({ customMeals: [{ id: "custom-1", name: "Milk Rice", calories: 200 }] });
    expect(loadReferenceCatalogue).not.toHaveBeenCalled();
    fireEvent.focus(screen.getByRole("textbox", { name: "Food name" }));
    expect(loadReferenceCatalogue).toHaveBeenCalledTimes(1);
    await search("milk");
    await search("apple");
    expect(resultNames()).toEqual(["Apple", "Apples, raw, with skin"]);
    expect(loadReferenceCatalogue).toHaveBeenCalledTimes(1);
  });

  it("a portion puts its grams in the field and logs the food with its micronutrients", async () => {
    await open();
    fireEvent.change(screen.getByRole("combobox", { name: "For:" }), { target: { value: "Snacks" } });
    await search("apple");
    expect(gramsField("Apples, raw, with skin").value).toBe("100");
    expect(Array.from(portionPicker("Apples, raw, with skin").options, (option) => option.text)).toEqual([
      "g",
      "1 cup, sliced (110 g)",
      '1 medium (3" dia) (182 g)',
      "½ cup (61 g)",
    ]);
    fireEvent.change(portionPicker("Apples, raw, with skin"), { target: { value: "0" } });
    expect(gramsField("Apples, raw, with skin").value).toBe("110");
    fireEvent.click(addButton("Apples, raw, with skin"));
    expect(meals()).toEqual([
      expect.objectContaining({
        name: "Apples, raw, with skin (110g)",
        calories: 57,
        protein: 0.3,
        mealType: "Snacks",
        amount: 110,
        source: "USDA SR",
        micronutrients: { calcium: 6.6, vitaminC: 5.06, vitaminD: 0 },
      }),
    ]);
    expect(lastToast()).toEqual(["Apples, raw, with skin (110g) added!", "success"]);
  });

  it("typing grams over a portion goes back to weighed, and the choice lasts across searches", async () => {
    await open();
    await search("apple");
    fireEvent.change(portionPicker("Apples, raw, with skin"), { target: { value: "1" } });
    await search("milk");
    await search("apple");
    expect(portionPicker("Apples, raw, with skin").value).toBe("1");
    expect(gramsField("Apples, raw, with skin").value).toBe("182");
    typeGrams("Apples, raw, with skin", "150");
    expect(portionPicker("Apples, raw, with skin").value).toBe("g");
    fireEvent.change(portionPicker("Apples, raw, with skin"), { target: { value: "2" } });
    fireEvent.change(portionPicker("Apples, raw, with skin"), { target: { value: "g" } });
    expect(gramsField("Apples, raw, with skin").value).toBe("61");
  });

  it("a search before the catalogue is there shows the rest at once, then the reference foods of the latest text", async () => {
    const arrive = heldBack();
    await open();
    await search("apple");
    expect(resultNames()).toEqual(["Apple"]);
    expect(screen.getByText("Loading the reference foods...")).toBeTruthy();
    await search("whole milk");
    expect(screen.queryByText(/No foods found/)).toBeNull();
    expect(screen.getByText("Loading the reference foods...")).toBeTruthy();
    const catalogue = fakeCatalogue();
    await arrive(catalogue);
    expect(resultNames()).toEqual(["Milk, whole, 3.25% milkfat"]);
    expect(catalogue.search).not.toHaveBeenCalledWith("apple");
    expect(screen.queryByText("Loading the reference foods...")).toBeNull();
  });

  it.each([
    ["rejects", () => vi.mocked(loadReferenceCatalogue).mockRejectedValue(new Error("chunk missing"))],
    ["throws", () => vi.mocked(loadReferenceCatalogue).mockImplementation(() => { throw new Error("chunk missing"); })],
  ])("a loader that %s leaves the other results and one clear line, search after search", async (_, fail) => {
    fail();
    await open();
    await search("apple");
    expect(resultNames()).toEqual(["Apple"]);
    expect(screen.getAllByRole("alert").map((line) => line.textContent)).toEqual([failure]);
    await search("zzqx");
    expect(screen.getByText("No foods found for 'zzqx'")).toBeTruthy();
    expect(screen.getAllByRole("alert").map((line) => line.textContent)).toEqual([failure]);
    expect(toasts.shown).toEqual([]);
    expect(loadReferenceCatalogue).toHaveBeenCalledTimes(1);
  });

  it("draws the first screenful of a long list, and more as its end comes into sight", async () => {
    let watcher: ((entries: Array<{ isIntersecting: boolean }>) => void) | undefined;
    vi.stubGlobal(
      "IntersectionObserver",
      class {
        constructor(callback: typeof watcher) {
          watcher = callback;
        }
        observe() {}
        disconnect() {}
      },
    );
    const many = Array.from({ length: 60 }, (_, i) => referenceFood(`sr_${i}`, `Beans, variety ${i}`, "Legumes and Legume Products"));
    vi.mocked(loadReferenceCatalogue).mockResolvedValue(fakeCatalogue(many));
    try {
      await open();
      await search("beans");
      expect(resultNames()).toHaveLength(24);
      act(() => watcher?.([{ isIntersecting: true }]));
      expect(resultNames()).toHaveLength(48);
      expect(resultNames()[47]).toBe("Beans, variety 47");
    } finally {
      vi.unstubAllGlobals();
    }
  });
});

describe("refused input writes nothing", () => {
  it("grams of 0, on adding", async () => {
    await open();
    await search("apple");
    typeGrams("Apple", "0");
    fireEvent.click(addButton("Apple"));
    expect(lastToast()).toEqual(["Please enter a valid amount in grams.", "error"]);
    expect(writesOf(fake, "logData") + writesOf(fake, "mealPlan")).toBe(0);
  });

  it.each(["-5", "abc", "1e400", "1e308", "0x10", "99999999", "5000.5", "9".repeat(330), ""])(
    "grams %j: refused beside the field, that result's add button off",
    async (grams) => {
      await open({ customMeals: [{ id: "custom-1", name: "Apple Pie", calories: 300 }] });
      await search("apple");
      typeGrams("Apple", grams);
      expect(gramsField("Apple").value).toBe(grams);
      expect(refusalOf(gramsField("Apple"))).toBe("Enter grams from 0 to 5,000.");
      expect(addButton("Apple").disabled).toBe(true);
      expect(addButton("Apple Pie").disabled).toBe(false);
      fireEvent.click(addButton("Apple"));
      expect(toasts.shown).toEqual([]);
      expect(writesOf(fake, "logData") + writesOf(fake, "mealPlan")).toBe(0);
    },
  );

  it.each([["   "], [""]])("barcode %j, without asking the service", async (code) => {
    await open();
    await lookUp(code);
    expect(lastToast()).toEqual(["Please enter an EAN code.", "error"]);
    expect(fake.state.httpRequests).toEqual([]);
  });

  it.each([
    ["a reply that is not JSON", { status: 200, body: "<html>" }, "An error occurred while fetching the product."],
    ["an HTTP error", { status: 500, body: "{}" }, "An error occurred while fetching the product."],
    ["an unknown product", { status: 200, body: '{"status":0,"status_verbose":"product not found"}' }, "Product not found with that EAN code."],
    ["no network", null, "An error occurred while fetching the product."],
  ])("barcode lookup with %s", async (_, reply, message) => {
    await open();
    if (reply) fake.state.httpResponder = async () => ({ headers: {}, ...reply });
    await lookUp("4006381333931");
    expect(lastToast()).toEqual([message, "error"]);
    expect(writesOf(fake, "logData") + writesOf(fake, "mealPlan")).toBe(0);
    expect((screen.getByPlaceholderText("...or enter EAN barcode") as HTMLInputElement).value).toBe("4006381333931");
    expect(screen.getByRole("button", { name: "Look up barcode" }).hasAttribute("disabled")).toBe(false);
  });

  it("Quick Add refuses calories that are empty or 0 on adding", async () => {
    await open();
    fireEvent.click(screen.getByRole("button", { name: "Quick Add" }));
    const calories = screen.getByPlaceholderText<HTMLInputElement>("Calories*");
    expect(refusalOf(calories)).toBeUndefined();
    fireEvent.click(screen.getByRole("button", { name: "Add to Log" }));
    fireEvent.change(calories, { target: { value: "0" } });
    fireEvent.click(screen.getByRole("button", { name: "Add to Log" }));
    expect(toasts.shown).toEqual([
      ["Calories must be greater than 0.", "error"],
      ["Calories must be greater than 0.", "error"],
    ]);
    expect(screen.getByRole("dialog", { name: "Quick Add Calories & Macros" })).toBeTruthy();
    expect(writesOf(fake, "logData")).toBe(0);
  });

  it.each([
    ["Calories*", "-5", "Enter kcal from 0 to 10,000."],
    ["Calories*", "9".repeat(330), "Enter kcal from 0 to 10,000."],
    ["Calories*", "10001", "Enter kcal from 0 to 10,000."],
    ["Calories*", "1e3", "Enter kcal from 0 to 10,000."],
    ["Fat (g)", "-5", "Enter grams from 0 to 1,000."],
    ["Protein (g)", "1001", "Enter grams from 0 to 1,000."],
  ])("Quick Add keeps %s %j as typed, refuses it beside the field and adds nothing", async (placeholder, text, refusal) => {
    await open();
    fireEvent.click(screen.getByRole("button", { name: "Quick Add" }));
    fireEvent.change(screen.getByPlaceholderText("Calories*"), { target: { value: "350" } });
    const field = screen.getByPlaceholderText<HTMLInputElement>(placeholder);
    fireEvent.change(field, { target: { value: text } });
    expect(field.value).toBe(text);
    expect(refusalOf(field)).toBe(refusal);
    const add = screen.getByRole<HTMLButtonElement>("button", { name: "Add to Log" });
    expect(add.disabled).toBe(true);
    fireEvent.click(add);
    expect(writesOf(fake, "logData")).toBe(0);
  });
});

describe("entries from Quick Add and the barcode", () => {
  it("Quick Add logs the figures, clears and closes, keeping the meal type for next time", async () => {
    await open();
    await search("egg");
    fireEvent.click(screen.getByRole("button", { name: "Quick Add" }));
    fireEvent.change(screen.getByPlaceholderText("Calories*"), { target: { value: "350" } });
    for (const text of ["1", "12", "12.", "12.5"]) fireEvent.change(screen.getByPlaceholderText("Protein (g)"), { target: { value: text } });
    expect(screen.getByPlaceholderText<HTMLInputElement>("Protein (g)").value).toBe("12.5");
    fireEvent.change(screen.getByPlaceholderText("Carbs (g)"), { target: { value: "1,5" } });
    fireEvent.change(screen.getByRole("combobox", { name: "Meal type" }), { target: { value: "Lunch" } });
    fireEvent.click(screen.getByRole("button", { name: "Add to Log" }));
    expect(meals()).toEqual([expect.objectContaining({ name: "Quick Add", calories: 350, protein: 12.5, carbs: 1.5, fat: 0, mealType: "Lunch" })]);
    expect(toasts.shown).toEqual([
      ["Quick Add added!", "success"],
      ["Quick Add successful!", "success"],
    ]);
    expect(screen.queryByRole("dialog")).toBeNull();
    expect(screen.queryByRole("list", { name: "Search Results" })).toBeNull();
    fireEvent.click(screen.getByRole("button", { name: "Quick Add" }));
    expect((screen.getByPlaceholderText("Calories*") as HTMLInputElement).value).toBe("");
    expect((screen.getByRole("combobox", { name: "Meal type" }) as HTMLSelectElement).value).toBe("Lunch");
  });

  it("a found product is logged for the For: choice with its badge, and the field is cleared", async () => {
    await open();
    fake.state.httpResponder = async () => ({
      status: 200,
      headers: {},
      body: JSON.stringify({ status: 1, product: { product_name: "Rye Bread", nutriments: { energy_100g: 1046, proteins_100g: 8.5 } } }),
    });
    await lookUp(" 4006381333931 ");
    expect(fake.state.httpRequests[0].url).toBe("https://world.openfoodfacts.org/api/v0/product/4006381333931.json");
    expect(meals()).toEqual([
      expect.objectContaining({ name: "Rye Bread (100g)", calories: 250, protein: 8.5, mealType: "Breakfast", source: "OpenFoodFacts" }),
    ]);
    expect(lastToast()).toEqual(["Rye Bread (100g) added!", "success"]);
    expect((screen.getByPlaceholderText("...or enter EAN barcode") as HTMLInputElement).value).toBe("");
    expect(within(screen.getByRole("list", { name: "Today's Log" })).getByText("EAN")).toBeTruthy();
  });

  it("asks the Open Food Facts host kept in the service settings", async () => {
    await open({ serviceEndpoints: { openFoodFacts: "http://127.0.0.1:4567", openMeteo: "", bigDataCloud: "" } });
    await lookUp("../x");
    expect(fake.state.httpRequests.map((r) => r.url)).toEqual(["http://127.0.0.1:4567/api/v0/product/..%2Fx.json"]);
  });
});

describe("today's log", () => {
  const day = (meals: object[]) => ({ [DAY]: { meals, water: 0, lastWaterLogTime: null } });
  const apple = { id: 11, name: "Apple (91g)", calories: 48, protein: 0.3, carbs: 12.5, fat: 0.2, mealType: "Snacks", sugar: 9.5 };

  it("removes an entry from the log and the plan", async () => {
    await open({ logData: day([apple]), mealPlan: { [DAY]: { breakfast: [], lunch: [], dinner: [], snacks: [apple] } } });
    fireEvent.click(screen.getByRole("button", { name: "Remove Apple (91g)" }));
    expect(meals()).toEqual([]);
    expect(rootRecord("mealPlan").get()[DAY].snacks).toEqual([]);
    expect(screen.getByText("No meals logged for this day.")).toBeTruthy();
  });

  it("opens the details of an entry with its figures and ring", async () => {
    await open({ logData: day([apple, { ...apple, id: 12, name: "Water", calories: 0, protein: 0, carbs: 0, fat: 0 }]) });
    fireEvent.click(screen.getByText("Apple (91g)"));
    const dialog = within(screen.getByRole("dialog", { name: "Apple (91g)" }));
    expect(dialog.getByText("48")).toBeTruthy();
    expect(dialog.getByText("9.5 g")).toBeTruthy();
    expect(dialog.getByText("0 mg")).toBeTruthy();
    expect(dialog.getByRole("img").querySelectorAll("circle")).toHaveLength(3);
    fireEvent.click(dialog.getByRole("button", { name: "Close" }));
    fireEvent.click(screen.getByText("Water"));
    expect(within(screen.getByRole("dialog", { name: "Water" })).getByText("No macro data")).toBeTruthy();
  });

  it("the day's Micronutrients summary is closed at first and counts foods without data apart", async () => {
    const weighed = { ...apple, id: 13, name: "Apples, raw, with skin (182g)", micronutrients: { vitaminC: 8.37, vitaminD: 0 } };
    await open({ logData: day([weighed, apple]) });
    const toggle = screen.getByRole("button", { name: "Micronutrients" });
    expect(toggle.getAttribute("aria-expanded")).toBe("false");
    expect(screen.queryByRole("list", { name: "Micronutrients of the day" })).toBeNull();
    fireEvent.click(toggle);
    expect(toggle.getAttribute("aria-expanded")).toBe("true");
    const line = (label: string) =>
      within(screen.getByRole("list", { name: "Micronutrients of the day" }))
        .getAllByRole("listitem")
        .find((item) => item.textContent?.startsWith(label))?.textContent;
    expect(line("Vitamin C")).toBe("Vitamin C: 9 % (1 food without data)8.37 mg");
    expect(line("Vitamin D")).toBe("Vitamin D: 0 % (1 food without data)0 µg");
    expect(line("Iron")).toBe("Iron: no data (2 foods)");
    // The summary follows the day's entries.
    fireEvent.click(screen.getByRole("button", { name: "Remove Apple (91g)" }));
    expect(line("Vitamin C")).toBe("Vitamin C: 9 %8.37 mg");
  });

  it.each([
    [3, "3 meals copied from yesterday!", "success"],
    [1, "1 meals copied from yesterday!", "success"],
    [0, "No meals to copy from yesterday.", "error"],
  ])("Copy Yesterday with %i entries the day before", async (count, message, type) => {
    const yesterday = Array.from({ length: count }, (_, i) => ({ ...apple, id: i + 1 }));
    await open({ logData: { "2024-05-01": { meals: yesterday, water: 2, lastWaterLogTime: null } } });
    fireEvent.click(screen.getByRole("button", { name: "Copy Yesterday" }));
    expect(lastToast()).toEqual([message, type]);
    expect(meals()).toHaveLength(count);
  });
});

describe("AI meals", () => {
  const REVIEW = "Review and adjust the AI-generated estimate before adding.";
  const mealTypeChoice = () => (within(screen.getByRole("dialog")).getByRole("combobox", { name: "Meal type" }) as HTMLSelectElement).value;

  async function openWithKey() {
    await open();
    fake.state.secrets.set("gemini", "test-key");
    await act(() => startApiKeyStore());
    vi.mocked(requestOneShot).mockReset();
  }

  async function estimate(button: string, placeholder: RegExp, description: string, reply: string) {
    vi.mocked(requestOneShot).mockResolvedValueOnce({ kind: "text", text: reply });
    fireEvent.click(screen.getByRole("button", { name: button }));
    fireEvent.change(screen.getByPlaceholderText(placeholder), { target: { value: description } });
    fireEvent.click(screen.getByRole("button", { name: "Get Nutritional Estimate" }));
    await flush();
    expect(screen.getByText(REVIEW)).toBeTruthy();
  }

  it("Smart Add logs through the food log's add routine, for the hour's meal when the view opened", async () => {
    await openWithKey();
    // Opened at 10:00; asked at 14:00.
    vi.setSystemTime(new Date(2024, 4, 2, 14, 0));
    await search("egg");
    await estimate("Smart Add", /^e\.g\., A large chicken salad/, "Oats", '{"name":"Oats & Honey","calories":350.5,"protein":12,"carbs":60,"fat":6}');
    expect(mealTypeChoice()).toBe("Breakfast");
    fireEvent.click(screen.getByRole("button", { name: "Add to Log" }));
    expect(meals()).toEqual([
      expect.objectContaining({ name: "Oats &amp; Honey", calories: 350.5, mealType: "Breakfast", source: "AI Smart Add" }),
    ]);
    expect(rootRecord("mealPlan").get()[DAY].breakfast).toEqual(meals());
    expect(toasts.shown).toEqual([
      ["Oats & Honey added!", "success"],
      ["Smart Add meal logged!", "success"],
    ]);
    expect(screen.queryByRole("dialog")).toBeNull();
    expect(screen.queryByRole("list", { name: "Search Results" })).toBeNull();
    expect(within(screen.getByRole("list", { name: "Today's Log" })).getByText("AI")).toBeTruthy();
  });

  it("Restaurant AI starts with Dinner and keeps the chosen meal type between openings", async () => {
    await openWithKey();
    await estimate("Restaurant AI", /^Describe your meal/, "Goulash", "Calories: 512.6, Protein: 20.4g, Carbs: 60g, Fat: 18.5g");
    expect(mealTypeChoice()).toBe("Dinner");
    fireEvent.change(within(screen.getByRole("dialog")).getByRole("combobox", { name: "Meal type" }), { target: { value: "Lunch" } });
    fireEvent.click(screen.getByRole("button", { name: "Add to Log" }));
    expect(meals()).toEqual([
      expect.objectContaining({ name: "Goulash (AI Est.)", calories: 513, protein: 20, fat: 19, mealType: "Lunch", source: "AI Restaurant", restaurant: "" }),
    ]);
    expect(toasts.shown).toEqual([
      ["Goulash (AI Est.) added!", "success"],
      ["Restaurant meal added!", "success"],
    ]);
    expect(within(screen.getByRole("list", { name: "Today's Log" })).getByText("AI Est.")).toBeTruthy();

    await estimate("Restaurant AI", /^Describe your meal/, "Soup", "Calories: 200");
    expect(mealTypeChoice()).toBe("Lunch");
  });
});
