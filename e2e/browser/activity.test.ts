import { expect, it } from "vitest";
import { achievementIds } from "../../social/achievements/achievementDefinitions";
import { AppPage, ONBOARDED_PROFILE } from "./appPage";
import { pageSession } from "./pageSession";

let app: AppPage;
const pages = pageSession();

// Every badge long unlocked, so no unlock toast hides the ones this test waits for.
const OLD_BADGES = achievementIds.map((id) => ({ id, date: "2020-01-01T12:00:00.000Z" }));

const feed = () => app.page.locator("[data-view='activity']");
const feedLines = () => feed().getByRole("list", { name: "Activity" }).getByRole("listitem").locator("p:has(strong)").allInnerTexts();

it("draws more rows on scrolling and lists a logged meal and a journal note above older items", async () => {
  app = await pages.open({ seed: { profile: ONBOARDED_PROFILE, achievements: OLD_BADGES } });
  await app.waitPastSplash();
  await app.goTo("Activity");
  await feed().getByRole("heading", { name: "My Activity Feed" }).waitFor();
  // A screenful of the 35 badges, the rest once the end of the list is scrolled into sight.
  expect(await feedLines()).toHaveLength(24);
  await feed().getByRole("listitem").nth(23).scrollIntoViewIfNeeded();
  await expect.poll(async () => (await feedLines()).length).toBe(35);

  await app.logFood("Apple", 91);
  await app.goTo("Dashboard");
  await app.page.getByPlaceholder("How are you feeling today?").fill("Tea & toast");
  await app.page.getByRole("button", { name: "Save Note" }).click();
  await app.toast("Note saved!").waitFor();

  await app.goTo("Activity");
  await feed().getByRole("heading", { name: "My Activity Feed" }).waitFor();
  const lines = await feedLines();
  expect(lines.slice(0, 3)).toEqual(["You Logged 1 meal(s).", "You Wrote a journal entry.", "You Unlocked Achievement: First Step!"]);
  const longToday = await app.page.evaluate(() => new Date().toLocaleDateString(undefined, { year: "numeric", month: "long", day: "numeric" }));
  expect(await feed().getByText("You Logged 1 meal(s).").locator("xpath=following-sibling::p").innerText()).toBe(longToday);
});
