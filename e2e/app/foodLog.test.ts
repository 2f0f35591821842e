import { afterEach, describe, expect, it } from "vitest";
import { todayKey } from "../../core/store/dates";
import { encodeStoredText } from "../support/storedRecords";
import { FenrudaApp } from "./fenrudaApp";
import { TestProfile } from "./profile";
import { ONBOARDED } from "../support/onboardedProfile";

interface StoredDay {
  meals: Array<{ name: string; calories: number; mealType: string }>;
}

let profile: TestProfile;
let app: FenrudaApp | null = null;

afterEach(async () => {
  await app?.close();
  app = null;
  profile?.remove();
});


describe("the food log in the real window", () => {
  it("a weighed search result is stored for the day, in the log and the plan, and kept over a restart", async () => {
    profile = new TestProfile();
    app = await FenrudaApp.launch(profile);
    expect((await app.bridge("store.set", { key: "profile", value: encodeStoredText(ONBOARDED) })).error).toBeUndefined();
    await app.session.execute("location.reload()");
    await app.screen.waitForMainLayout();

    await app.screen.logFood("Apple", 91, { mealType: "Lunch" });
    const today = todayKey();
    const loggedMeals = async () =>
      ((await app!.screen.readRecord("logData")) as Record<string, StoredDay>)[today]?.meals.map((m) => [m.name, m.calories, m.mealType]);
    expect(await loggedMeals()).toEqual([["Apple (91g)", 48, "Lunch"]]);
    const plan = (await app.screen.readRecord("mealPlan")) as Record<string, Record<string, Array<{ name: string }>>>;
    expect(plan[today].lunch.map((m) => m.name)).toEqual(["Apple (91g)"]);

    await app.close();
    app = await FenrudaApp.launch(profile);
    expect(await loggedMeals()).toEqual([["Apple (91g)", 48, "Lunch"]]);
    await app.screen.waitForMainLayout();
    await app.screen.goTo("Log Food");
    await app.screen.find("//ul[@aria-label=\"Today's Log\"]//li[contains(., 'Apple (91g)')]");
  });
});
