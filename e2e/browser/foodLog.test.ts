import { afterAll, beforeAll, describe, expect, it } from "vitest";
import { shiftDayKey } from "../../core/dayLog/dayKeys";
import { todayKey } from "../../core/store/dates";
import { FakeOpenFoodFacts } from "../support/fakeOpenFoodFacts";
import { freePort } from "../support/freePort";
import { AppPage, ONBOARDED_PROFILE } from "./appPage";
import { pageSession } from "./pageSession";

interface StoredDay {
  meals: Array<{ id: number; name: string; calories: number; mealType: string; source?: string }>;
  water: number;
}

let app: AppPage;
let offFake: FakeOpenFoodFacts;
const pages = pageSession();

beforeAll(async () => {
  offFake = await FakeOpenFoodFacts.start();
});
afterAll(async () => {
  await offFake?.close();
});

async function openFoodLog(seed: Record<string, unknown> = {}) {
  app = await pages.open({
    seed: {
      profile: ONBOARDED_PROFILE,
      serviceEndpoints: { openFoodFacts: offFake.baseUrl, openMeteo: "", bigDataCloud: "" },
      ...seed,
    },
  });
  await app.waitPastSplash();
  await app.goTo("Log Food");
  await expect.poll(() => app.shownView().getAttribute("data-view")).toBe("log");
}

// The browser runs on this machine, in its time zone.
const today = todayKey();
const yesterday = shiftDayKey(today, -1);

async function storedDay(key: string): Promise<StoredDay | undefined> {
  return ((await app.readRecord("logData")) as Record<string, StoredDay>)[key];
}

const toast = (text: string) => app.toast(text).waitFor();
const todaysLog = () => app.page.getByRole("list", { name: "Today's Log" });
const dayTitle = () => app.page.getByRole("navigation", { name: "Day" }).getByRole("heading");

async function quickAdd(calories: string) {
  await app.page.getByRole("button", { name: "Quick Add", exact: true }).click();
  await app.page.getByPlaceholder("Calories*").fill(calories);
  await app.page.getByRole("button", { name: "Add to Log" }).click();
  await toast("Quick Add successful!");
}

async function lookUp(code: string) {
  await app.page.getByPlaceholder("...or enter EAN barcode").fill(code);
  await app.page.getByRole("button", { name: "Look up barcode" }).click();
}

describe("logging a day", () => {
  it("searches as the name is typed, and says when nothing matches", async () => {
    await openFoodLog();
    const search = app.page.getByPlaceholder("Search for food by name...");
    await search.fill("apple");
    const results = app.page.getByRole("list", { name: "Search Results" });
    await results.waitFor();
    expect(await results.getByLabel("Grams of Apple", { exact: true }).inputValue()).toBe("182");
    await search.fill("zzqx");
    await app.page.getByText("No foods found for 'zzqx'").waitFor();
    expect(await results.count()).toBe(0);
  });

  it("adds a weighed search result and a Quick Add entry, to the log and the plan", async () => {
    await openFoodLog();
    await app.logFood("Apple", 91, { mealType: "Lunch" });
    await quickAdd("350");
    expect(await todaysLog().getByRole("listitem").allInnerTexts()).toEqual([
      expect.stringMatching(/Apple \(91g\)\s+Lunch\s+48 kcal\s+P:0.3g C:12.5g F:0.2g/),
      expect.stringMatching(/Quick Add\s+Snacks\s+350 kcal/),
    ]);
    expect((await storedDay(today))?.meals.map((m) => [m.name, m.calories, m.mealType])).toEqual([
      ["Apple (91g)", 48, "Lunch"],
      ["Quick Add", 350, "Snacks"],
    ]);
    const plan = (await app.readRecord("mealPlan")) as Record<string, Record<string, Array<{ name: string }>>>;
    expect(plan[today].lunch.map((m) => m.name)).toEqual(["Apple (91g)"]);
    expect(plan[today].snacks.map((m) => m.name)).toEqual(["Quick Add"]);
  });

  it("switches days with the navigator and copies yesterday's meals", async () => {
    await openFoodLog();
    expect(await dayTitle().textContent()).toBe("Today");
    expect(await app.page.getByRole("button", { name: "Next day" }).isDisabled()).toBe(true);
    await app.page.getByRole("button", { name: "Previous day" }).click();
    expect(await dayTitle().textContent()).toBe("Yesterday");
    await app.page.getByText("No meals logged for this day.").waitFor();
    await quickAdd("420");
    await app.page.getByRole("button", { name: "Next day" }).click();
    expect(await dayTitle().textContent()).toBe("Today");
    await app.page.getByText("No meals logged for this day.").waitFor();
    await app.page.getByRole("button", { name: "Copy Yesterday" }).click();
    await toast("1 meals copied from yesterday!");
    const [original, copy] = [(await storedDay(yesterday))!.meals[0], (await storedDay(today))!.meals[0]];
    expect(copy).toMatchObject({ name: "Quick Add", calories: 420 });
    expect(copy.id).not.toBe(original.id);
  });

  it("removes an entry", async () => {
    const meal = { id: 7, name: "Banana (118g)", calories: 105, protein: 1.3, carbs: 27, fat: 0.4, mealType: "Breakfast" };
    await openFoodLog({
      logData: { [today]: { meals: [meal], water: 2, lastWaterLogTime: null } },
      mealPlan: { [today]: { breakfast: [meal], lunch: [], dinner: [], snacks: [] } },
    });
    await app.page.getByRole("button", { name: "Remove Banana (118g)" }).click();
    await app.page.getByText("No meals logged for this day.").waitFor();
    expect(await storedDay(today)).toEqual({ meals: [], water: 2, lastWaterLogTime: null });
    const plan = (await app.readRecord("mealPlan")) as Record<string, Record<string, unknown[]>>;
    expect(plan[today].breakfast).toEqual([]);
  });
});

describe("barcode lookup", () => {
  it("logs a found product, asks with the typed code as one path segment, and reports failures", async () => {
    await openFoodLog();
    await lookUp("4006381333931");
    await toast("Rye Bread (100g) added!");
    expect(await app.page.getByPlaceholder("...or enter EAN barcode").inputValue()).toBe("");
    expect(await todaysLog().getByText("EAN", { exact: true }).isVisible()).toBe(true);
    expect((await storedDay(today))?.meals).toEqual([expect.objectContaining({ name: "Rye Bread (100g)", calories: 250, source: "OpenFoodFacts" })]);

    await lookUp("../x");
    await toast("Product not found with that EAN code.");
    await lookUp("5000000000000");
    await toast("An error occurred while fetching the product.");
    expect(offFake.requests.slice(-3).map((r) => r.rawPath)).toEqual([
      "/api/v0/product/4006381333931.json",
      "/api/v0/product/..%2Fx.json",
      "/api/v0/product/5000000000000.json",
    ]);
    expect((await storedDay(today))?.meals).toHaveLength(1);
  });

  it("reports an unreachable service", async () => {
    const closedPort = await freePort();
    await openFoodLog({ serviceEndpoints: { openFoodFacts: `http://127.0.0.1:${closedPort}`, openMeteo: "", bigDataCloud: "" } });
    await lookUp("4006381333931");
    await toast("An error occurred while fetching the product.");
    expect(await app.readRecord("logData")).toEqual({});
  });
});
