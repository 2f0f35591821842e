import { afterAll, beforeAll, beforeEach, describe, expect, it } from "vitest";
import { shiftDayKey } from "../../core/dayLog/dayKeys";
import { defaultRecord } from "../../core/records/schema";
import { dayKey, todayKey, weekStart } from "../../core/store/dates";
import { aiReply, FakeAiProvider } from "../support/fakeAiProvider";
import { AppPage, ONBOARDED_PROFILE } from "./appPage";
import { pageSession } from "./pageSession";

interface PlanEntry {
  id: number;
  name: string;
  calories: number;
  protein?: number;
}
type StoredPlan = Record<string, Record<string, PlanEntry[]>>;

const MEAL_PLAN_INSTRUCTION = [
  "You are a meal planning AI. Create a structured meal plan based on the user's request. Respond ONLY in the following markdown format for each day. Do not add any other text, greetings, or summaries.",
  "**YYYY-MM-DD**",
  "- **Breakfast:** Meal Name (Calories: [number], Protein: [number]g)",
  "- **Lunch:** Meal Name (Calories: [number], Protein: [number]g)",
  "- **Dinner:** Meal Name (Calories: [number], Protein: [number]g)",
  "- **Snacks:** Meal Name (Calories: [number], Protein: [number]g)",
].join("\n");
const DESCRIBE = "e.g., A 3-day high-protein vegetarian meal plan, around 2000 calories per day.";

let app: AppPage;
let fake: FakeAiProvider;
const pages = pageSession();
// The browser runs on this machine, in its time zone.
const today = todayKey();
const monday = dayKey(weekStart(new Date()));

beforeAll(async () => {
  fake = await FakeAiProvider.start();
});
afterAll(async () => {
  await fake?.close();
});
beforeEach(() => fake.reset());

async function openPlanner(width = 1280) {
  app = await pages.open({
    width,
    seed: {
      profile: ONBOARDED_PROFILE,
      goals: { ...defaultRecord("goals"), calories: 2000 },
      serviceEndpoints: { openFoodFacts: "", openMeteo: "", bigDataCloud: "" },
      aiEndpoints: { ...defaultRecord("aiEndpoints"), gemini: { ...defaultRecord("aiEndpoints").gemini, baseUrl: fake.baseUrl } },
    },
  });
  await app.waitPastSplash();
  await showPlanner();
}

async function showPlanner() {
  await app.goTo("Planner");
  await expect.poll(() => app.shownView().getAttribute("data-view")).toBe("planner");
}

const view = () => app.page.locator("[data-view='planner']");
const column = (day: string) => view().locator(`section[data-day='${day}']`);
const slot = (day: string, name: string) => column(day).getByRole("list", { name });
const weekTitle = () => view().getByRole("heading", { level: 2 }).innerText();
const storedPlan = async () => (await app.readRecord("mealPlan")) as StoredPlan;
const aiDialog = () => app.page.getByRole("dialog", { name: "Generate Meal Plan with AI" });

describe("planning by hand", () => {
  it("plans a food into a slot of this week, keeps it across week moves, and removes it", async () => {
    await openPlanner();
    expect(await view().locator("section[data-day]").evaluateAll((days) => days.map((day) => day.getAttribute("data-day")))).toEqual(
      Array.from({ length: 7 }, (_, offset) => shiftDayKey(monday, offset)),
    );
    const thisWeek = await weekTitle();

    await column(today).getByRole("button", { name: "Add to Lunch" }).click();
    const dialog = app.page.getByRole("dialog", { name: "Add Meal to Plan" });
    await dialog.getByPlaceholder("Search for food...").fill("banana");
    await dialog.getByRole("button", { name: "Add Banana" }).click();
    await dialog.waitFor({ state: "detached" });
    await slot(today, "Lunch").getByText("Banana").waitFor();
    expect(await column(today).locator("footer").innerText()).toContain("105 kcal");
    expect((await storedPlan())[today]).toEqual({
      breakfast: [],
      lunch: [expect.objectContaining({ name: "Banana", calories: 105, id: expect.any(Number) })],
      dinner: [],
      snacks: [],
    });

    await view().getByRole("button", { name: "Next week" }).click();
    await expect.poll(() => column(today).count()).toBe(0);
    await column(shiftDayKey(monday, 7)).waitFor();
    expect(await weekTitle()).not.toBe(thisWeek);
    await view().getByRole("button", { name: "Previous week" }).click();
    await expect.poll(weekTitle).toBe(thisWeek);
    const planned = slot(today, "Lunch").getByRole("listitem");
    await planned.hover();
    await planned.getByRole("button", { name: "Remove Banana" }).click();
    await expect.poll(() => slot(today, "Lunch").count()).toBe(0);
    expect((await storedPlan())[today]).toEqual({ breakfast: [], lunch: [], dinner: [], snacks: [] });
  });

  it("shows a food logged in the food log in that day's slot, and keeps it in the log when removed from the plan", async () => {
    await openPlanner();
    await app.logFood("Apple", 91, { mealType: "Dinner" });
    await showPlanner();
    const planned = slot(today, "Dinner").getByRole("listitem");
    expect(await planned.innerText()).toMatch(/Apple \(91g\)\s+48 kcal/);
    await planned.hover();
    await planned.getByRole("button", { name: "Remove Apple (91g)" }).click();
    await expect.poll(() => slot(today, "Dinner").count()).toBe(0);
    const logData = (await app.readRecord("logData")) as Record<string, { meals: PlanEntry[] }>;
    expect(logData[today].meals).toEqual([expect.objectContaining({ name: "Apple (91g)" })]);
  });
});

describe("a plan from the AI", () => {
  const tomorrow = shiftDayKey(today, 1);
  const reply = [
    `**${today}**`,
    "- **Breakfast:** Oatmeal (Calories: 350, Protein: 12g)",
    "- **Snack:** Nuts (Calories: 200, Protein: 6g)",
    `**${tomorrow}**`,
    "- **Dinner:** Tofu <Curry> (Calories: 650, Protein: 30g)",
  ].join("\n");

  async function setKey() {
    await app.openSettings("AI Settings");
    await app.page.getByPlaceholder("API Key", { exact: true }).fill(`AIzaE2ePlanner${Date.now()}`);
    await app.page.getByRole("button", { name: "Save AI Settings" }).click();
    await app.toast("AI settings saved!").waitFor();
    await showPlanner();
  }

  async function ask(description: string) {
    await view().getByRole("button", { name: "Generate", exact: true }).click();
    await aiDialog().getByPlaceholder(DESCRIBE).fill(description);
    await aiDialog().getByRole("button", { name: "Generate Plan" }).click();
    await aiDialog().getByText("Generated Plan Preview:").waitFor();
  }

  it("sends the request, previews the reply and imports its days", async () => {
    await openPlanner();
    await setKey();
    fake.enqueue(aiReply.text(reply));
    await ask("Vegetarian, two days");
    expect(fake.requests).toHaveLength(1);
    expect(fake.requests[0].json).toEqual({
      contents: [{ role: "user", parts: [{ text: `Create a meal plan starting from today (${today}) based on these preferences: "Vegetarian, two days".` }] }],
      systemInstruction: { parts: [{ text: MEAL_PLAN_INSTRUCTION }] },
    });
    expect(await aiDialog().locator("strong").allInnerTexts()).toEqual([today, "Breakfast:", "Snack:", tomorrow, "Dinner:"]);

    await aiDialog().getByRole("button", { name: "Import Plan" }).click();
    await app.toast("AI Meal Plan imported successfully!").waitFor();
    await aiDialog().waitFor({ state: "detached" });
    // Tomorrow may be in next week's view.
    expect(await slot(today, "Breakfast").innerText()).toMatch(/Oatmeal\s+350 kcal/);
    expect(await slot(today, "Snacks").count()).toBe(0);
    const plan = await storedPlan();
    expect(plan[today]).toEqual({
      breakfast: [{ id: expect.any(Number), name: "Oatmeal", calories: 350, protein: 12, carbs: 0, fat: 0 }],
      lunch: [],
      dinner: [],
      snacks: [],
    });
    expect(plan[tomorrow].dinner).toEqual([expect.objectContaining({ name: "Tofu &lt;Curry&gt;", calories: 650, protein: 30 })]);
  });

  it("refuses a reply without a day, leaving the plan and the preview as they were", async () => {
    await openPlanner();
    await setKey();
    fake.enqueue(aiReply.text("Sorry, I can only suggest: oatmeal for breakfast."));
    await ask("Anything");
    await aiDialog().getByRole("button", { name: "Import Plan" }).click();
    await app.toast("No day could be read from the AI's reply.").waitFor();
    expect(await aiDialog().getByText("Generated Plan Preview:").isVisible()).toBe(true);
    expect(await storedPlan()).toEqual({});
  });
});
