import { afterAll, beforeAll, expect, it } from "vitest";
import { defaultRecord } from "../../core/records/schema";
import { todayKey } from "../../core/store/dates";
import { FakeAiProvider } from "../support/fakeAiProvider";
import { AppPage, ONBOARDED_PROFILE } from "./appPage";
import { pageSession } from "./pageSession";

interface StoredWorkout {
  id: number;
  name: string;
  duration: number;
  caloriesBurned: number;
  type: string;
  description?: string;
}

let app: AppPage;
let fake: FakeAiProvider;
const pages = pageSession();
const today = todayKey();
const geminiKey = `AIzaE2eWorkout${Date.now()}`;
const AI_REPLY = "Name: Morning Run, Calories: 350";

beforeAll(async () => {
  fake = await FakeAiProvider.start();
  // Any other AI request of the app (a tip) gets the same text and is told apart below.
  fake.defaultText = AI_REPLY;
});
afterAll(async () => {
  await fake?.close();
});

async function openWithKey() {
  app = await pages.open({
    seed: {
      // 64 kg.
      profile: ONBOARDED_PROFILE,
      serviceEndpoints: { openFoodFacts: "", openMeteo: "", bigDataCloud: "" },
      aiEndpoints: { ...defaultRecord("aiEndpoints"), gemini: { ...defaultRecord("aiEndpoints").gemini, baseUrl: fake.baseUrl } },
    },
  });
  await app.waitPastSplash();
  await app.openSettings("AI Settings");
  await app.page.getByPlaceholder("API Key", { exact: true }).fill(geminiKey);
  await app.page.getByRole("button", { name: "Save AI Settings" }).click();
  await app.toast("AI settings saved!").waitFor();
}

const view = () => app.page.locator("[data-view='workout']");
const todaysWorkouts = () => view().getByRole("list", { name: "Today's Workouts" }).getByRole("listitem");

async function openWorkout() {
  await app.goTo("Workout");
  await view().getByRole("heading", { name: "Log an Exercise" }).waitFor();
}

async function storedToday(): Promise<StoredWorkout[]> {
  return ((await app.readRecord("workoutLog")) as Record<string, StoredWorkout[]>)[today] ?? [];
}

async function burnedOnDashboard(): Promise<string> {
  await app.goTo("Dashboard");
  await expect.poll(() => app.shownView().getAttribute("data-view")).toBe("dashboard");
  return app.page.locator("dt", { hasText: "Burned" }).locator("xpath=following-sibling::dd").innerText();
}

it("logs a workout from the catalogue, by AI and from fitness rings, and the dashboard's burned figure follows", async () => {
  await openWithKey();
  expect(await burnedOnDashboard()).toBe("0");

  // From the catalogue: HIIT, 12 kcal/kg/h × 64 kg × 45 min = 576.
  await openWorkout();
  await view().getByPlaceholder("Duration (min)").fill("45");
  await view().getByPlaceholder("Search for exercise...").fill("hiit");
  const results = view().getByRole("list", { name: "Search Results" });
  await results.getByText("~576 kcal").waitFor();
  await results.getByRole("button", { name: "Add HIIT" }).click();
  await app.toast("HIIT added!").waitFor();
  expect(await view().getByPlaceholder("Search for exercise...").inputValue()).toBe("");

  // By AI: the view's duration goes with the request.
  await view().getByRole("button", { name: "Log with AI" }).click();
  const aiDialog = app.page.getByRole("dialog", { name: "Log Workout with AI" });
  await aiDialog.getByPlaceholder("e.g., 'A 30 minute intense run on the treadmill followed by some stretching'").fill("An easy run along the river");
  await aiDialog.getByRole("button", { name: "Log with AI" }).click();
  await app.toast("AI workout logged!").waitFor();
  await expect.poll(() => aiDialog.count()).toBe(0);
  const asked = fake.requests.find((request) => JSON.stringify(request.json).includes("You are a fitness AI"));
  expect(asked?.headers["x-goog-api-key"]).toBe(geminiKey);
  expect(asked?.json).toMatchObject({
    contents: [{ role: "user", parts: [{ text: "An easy run along the river" }] }],
    systemInstruction: { parts: [{ text: expect.stringContaining("their weight (64 kg), and the workout duration (45 minutes)") }] },
  });

  // From the fitness rings.
  await view().getByRole("button", { name: "Import Fitness Data" }).click();
  const importDialog = app.page.getByRole("dialog", { name: "Import Apple Fitness Data" });
  await importDialog.getByLabel("Move (kcal)").fill("550");
  await importDialog.getByLabel("Exercise (min)").fill("40");
  await importDialog.getByLabel("Step Count").fill("8500");
  await importDialog.getByRole("button", { name: "Add to Workouts" }).click();
  await app.toast("Fitness data imported successfully!").waitFor();

  expect(await todaysWorkouts().allInnerTexts()).toEqual([
    expect.stringMatching(/^HIIT\s+45 minutes - Full Body\s+576 kcal$/),
    expect.stringMatching(/^Morning Run\s+45 minutes - An easy run along the river\s+350 kcal$/),
    expect.stringMatching(/^Apple Fitness Import\s+40 minutes - Stand: 0h, Steps: 8500\s+550 kcal$/),
  ]);
  expect((await storedToday()).map(({ name, duration, caloriesBurned, type }) => [name, duration, caloriesBurned, type])).toEqual([
    ["HIIT", 45, 576, "Cardio"],
    ["Morning Run", 45, 350, "AI Logged"],
    ["Apple Fitness Import", 40, 550, "Fitness Data"],
  ]);
  expect(await burnedOnDashboard()).toBe("1476");

  // Removing one lowers the figure by its burn.
  await openWorkout();
  await todaysWorkouts().filter({ hasText: "Morning Run" }).getByRole("button", { name: "Remove Morning Run" }).click();
  await expect.poll(async () => (await storedToday()).map((workout) => workout.name)).toEqual(["HIIT", "Apple Fitness Import"]);
  expect(await burnedOnDashboard()).toBe("1126");
});

it("refuses an empty duration and keeps the day's list and the search as they were", async () => {
  await openWithKey();
  await openWorkout();
  await view().getByPlaceholder("Duration (min)").fill("");
  await view().getByPlaceholder("Search for exercise...").fill("yoga");
  await view().getByRole("button", { name: "Add Yoga" }).click();
  await app.toast("Duration must be greater than 0.").waitFor();
  expect(await view().getByPlaceholder("Search for exercise...").inputValue()).toBe("yoga");
  await view().getByText("No workouts logged for this day.").waitFor();
  expect(await app.readRecord("workoutLog")).toEqual({});
});
