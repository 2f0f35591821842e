import { expect, it } from "vitest";
import { todayKey } from "../../core/store/dates";
import { appCatalogue } from "../../ui/app/appCatalogue";
import { AppPage, ONBOARDED_PROFILE } from "./appPage";
import { pageSession } from "./pageSession";

let app: AppPage;
const pages = pageSession();

const TYPED_NAME = "Zoë O'Brien & <Co>";
// As stored: names are kept with six characters escaped.
const STORED_NAME = "Zoë O&#x27;Brien &amp; &lt;Co&gt;";
const LONG_WORD = "Z".repeat(5_000);
const HUGE = 99_999_999;

const views = appCatalogue.navigationItems
  .filter((item) => item.view && item.key !== "ai_insights")
  .map((item) => item.label);

it("every view shows stored names as typed, huge figures without overflow, and no broken number", async () => {
  const meal = (id: number, name: string) => ({ id, name, calories: HUGE, protein: HUGE, carbs: 1, fat: 1, mealType: "Snacks" });
  app = await pages.open({
    seed: {
      profile: { ...ONBOARDED_PROFILE, name: STORED_NAME },
      goals: { calories: HUGE, protein: 150, carbs: 300, fat: 80, sugar: 30, fiber: 25, sodium: 2300, water: 8 },
      logData: { [todayKey()]: { meals: [meal(1, STORED_NAME), meal(2, LONG_WORD)], water: 3, lastWaterLogTime: null } },
      journal: { [todayKey()]: { note: `Dinner with ${STORED_NAME}`, mood: null } },
    },
  });
  await app.waitPastSplash();
  await app.page.getByText(`${TYPED_NAME}!`, { exact: false }).first().waitFor();

  for (const label of views) {
    await app.goTo(label);
    await app.page.locator("main").waitFor();
    const shown = await app.page.evaluate(() => ({
      text: document.body.innerText,
      overflow: document.documentElement.scrollWidth - window.innerWidth,
    }));
    expect.soft(shown.text, label).not.toMatch(/&(amp|lt|gt|quot|#x27|#x2F);/);
    expect.soft(shown.text, label).not.toMatch(/\bNaN\b|Infinity|\d e\+\d|\de\+\d|\bnull kcal/);
    expect.soft(shown.overflow, `${label}: page wider than the window`).toBeLessThanOrEqual(0);
  }
  await app.goTo("Dashboard");
  expect(await app.page.getByText(TYPED_NAME, { exact: false }).count()).toBeGreaterThan(0);
});
