import { afterAll, beforeAll, expect, it } from "vitest";
import { todayKey } from "../../core/store/dates";
import { FakeWeather } from "../support/fakeWeather";
import { AppPage, ONBOARDED_PROFILE } from "./appPage";
import { pageSession } from "./pageSession";

let app: AppPage;
let weather: FakeWeather;
const pages = pageSession();
const today = todayKey();

beforeAll(async () => {
  weather = await FakeWeather.start();
});
afterAll(async () => {
  await weather?.close();
});

async function openDashboard(seed: Record<string, unknown> = {}) {
  app = await pages.open({
    seed: {
      profile: ONBOARDED_PROFILE,
      goals: { calories: 2000, protein: 150, carbs: 250, fat: 70, sugar: 30, fiber: 25, sodium: 2300, water: 8 },
      serviceEndpoints: { openFoodFacts: "", openMeteo: weather.baseUrl, bigDataCloud: weather.baseUrl },
      ...seed,
    },
  });
  await app.context.grantPermissions(["geolocation"], { origin: pages.baseUrl });
  await app.context.setGeolocation({ latitude: 47.07, longitude: 15.44 });
  await app.waitPastSplash();
  await expect.poll(() => app.shownView().getAttribute("data-view")).toBe("dashboard");
}

const card = (name: string) => app.page.getByLabel(name, { exact: true });

it("follows a meal logged in the food log", async () => {
  await openDashboard();
  await expect.poll(() => app.page.getByLabel("Kcal left").innerText()).toBe("2000");
  await app.page.getByText("No meals logged yet today.").waitFor();

  await app.goTo("Log Food");
  await app.page.getByRole("button", { name: "Quick Add", exact: true }).click();
  await app.page.getByPlaceholder("Calories*").fill("650");
  await app.page.getByRole("button", { name: "Add to Log" }).click();
  await app.toast("Quick Add successful!").waitFor();

  await app.goTo("Dashboard");
  await expect.poll(() => app.page.getByLabel("Kcal left").innerText()).toBe("1350");
  expect(await app.page.getByRole("list", { name: "Today's Log" }).getByRole("listitem").count()).toBe(1);
  expect(await app.page.getByText("You've consumed 650 of your 14000 kcal goal this week.").count()).toBe(1);
  expect(Number(await app.page.getByLabel("Calorie ring").locator("[data-share]").getAttribute("data-share"))).toBeCloseTo(32.5);
});

it("stores water changes made on the dashboard", async () => {
  await openDashboard({ logData: { [today]: { meals: [], water: 2, lastWaterLogTime: null } } });
  await app.page.getByRole("button", { name: "Add a glass" }).click();
  await app.page.getByRole("button", { name: "Add a glass" }).click();
  await app.page.getByRole("button", { name: "Remove a glass" }).click();
  await expect.poll(async () => ((await app.readRecord("logData")) as Record<string, { water: number }>)[today].water).toBe(3);
  expect(await app.page.getByLabel("Glasses today").innerText()).toBe("3");
});

it("shows the weather and place for the browser's position", async () => {
  await openDashboard();
  const weatherCard = card("Weather");
  await weatherCard.getByRole("heading", { name: "Lendviertel" }).waitFor();
  await weatherCard.getByText("21°C").waitFor();
  await weatherCard.getByText("10 km/h").waitFor();
  await weatherCard.getByRole("img", { name: "Rain" }).waitFor();
  await card("Today's Tip").getByText(/might rain later in Lendviertel/).waitFor();
  expect(weather.paths).toContain("/v1/forecast?latitude=47.07&longitude=15.44&current=temperature_2m,weather_code,wind_speed_10m");
  expect(weather.paths).toContain("/data/reverse-geocode-client?latitude=47.07&longitude=15.44&localityLanguage=en");
  await app.page.screenshot({ path: "/tmp/dashboard-1400.png" });
  await card("Macronutrients").scrollIntoViewIfNeeded();
  await app.page.screenshot({ path: "/tmp/dashboard-1400-lower.png" });
});
