import { afterEach, expect, it } from "vitest";
import { todayKey } from "../../core/store/dates";
import { achievementIds } from "../../social/achievements/achievementDefinitions";
import { encodeStoredText } from "../support/storedRecords";
import { FenrudaApp } from "./fenrudaApp";
import { TestProfile } from "./profile";
import { button, byPlaceholder, dialog, literal } from "./xpath";
import { ONBOARDED } from "../support/onboardedProfile";

interface StoredEntry {
  name: string;
  amount?: number;
  source?: string;
  micronutrients?: Record<string, number>;
}

let profile: TestProfile;
let app: FenrudaApp | null = null;

afterEach(async () => {
  await app?.close();
  app = null;
  profile?.remove();
});

const APPLES = "Apples, raw, with skin";
const LOG_VIEW = "//*[@data-view='log']";
const RESULTS = `${LOG_VIEW}//ul[@aria-label='Search Results']`;
const GRAMS = `${RESULTS}//input[@aria-label=${literal(`Grams of ${APPLES}`)}]`;
const PICKER = `${RESULTS}//select[@aria-label=${literal(`Portion of ${APPLES}`)}]`;
const LOGGED = `${APPLES} (182g)`;

it("a reference food logged by its household portion carries its vitamin C to the details and the day's summary", async () => {
  profile = new TestProfile();
  app = await FenrudaApp.launch(profile);
  expect((await app.bridge("store.set", { key: "profile", value: encodeStoredText(ONBOARDED) })).error).toBeUndefined();
  // Every badge already won, so no first badge's toast covers the dialog's close button.
  const badges = achievementIds.map((id) => ({ id, date: "2024-01-01T08:00:00.000Z" }));
  expect((await app.bridge("store.set", { key: "achievements", value: encodeStoredText(badges) })).error).toBeUndefined();
  await app.session.execute("location.reload()");
  const screen = app.screen;
  await screen.waitForMainLayout();
  await screen.goTo("Log Food");

  await screen.typeInto(byPlaceholder("Search for food by name...", LOG_VIEW), "apple");
  await screen.click(button("Search", LOG_VIEW));
  await screen.click(`${PICKER}/option[starts-with(normalize-space(), '1 medium')]`);
  await app.session.waitFor(
    `return document.evaluate(${JSON.stringify(GRAMS)}, document, null, XPathResult.FIRST_ORDERED_NODE_TYPE, null).singleNodeValue?.value === "182"`,
    "the grams of 1 medium apple",
  );
  await screen.click(button(`Add ${APPLES}`, RESULTS));
  await screen.waitForToast(`${LOGGED} added!`);

  const meals = ((await screen.readRecord("logData")) as Record<string, { meals: StoredEntry[] }>)[todayKey()].meals;
  expect(meals).toEqual([expect.objectContaining({ name: LOGGED, amount: 182, source: "USDA SR" })]);
  expect(meals[0].micronutrients?.vitaminC).toBeCloseTo(8.37, 2);

  await screen.click(`${LOG_VIEW}//ul[@aria-label="Today's Log"]//button[contains(., ${literal(LOGGED)})]`);
  const details = `${dialog(LOGGED)}//section[@aria-label='Micronutrients']`;
  await screen.find(`${details}//div[dt[normalize-space()='Vitamin C']]/dd[normalize-space()='8.37 mg']`);
  // Escape, as the confirmation toast lies over the dialog's close button for a while.
  await app.session.sendKeys(await screen.find(button("Close", dialog(LOGGED))), "\uE00C");
  await app.session.waitFor(`return !document.evaluate(${JSON.stringify(dialog(LOGGED))}, document, null, XPathResult.FIRST_ORDERED_NODE_TYPE, null).singleNodeValue`, "the details to close");

  await screen.click(button("Micronutrients", LOG_VIEW));
  await screen.find(`${LOG_VIEW}//ul[@aria-label='Micronutrients of the day']/li[.//span[normalize-space()='Vitamin C: 9 %']]`);
});
