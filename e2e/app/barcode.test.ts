import { afterAll, afterEach, beforeAll, describe, expect, it } from "vitest";
import { todayKey } from "../../core/store/dates";
import { FakeOpenFoodFacts } from "../support/fakeOpenFoodFacts";
import { freePort } from "../support/freePort";
import { encodeStoredText } from "../support/storedRecords";
import { FenrudaApp } from "./fenrudaApp";
import { TestProfile } from "./profile";
import { button, byPlaceholder } from "./xpath";
import { ONBOARDED } from "../support/onboardedProfile";

const pageText = "return document.body.innerText";

let offFake: FakeOpenFoodFacts;
let profile: TestProfile;
let app: FenrudaApp | null = null;

beforeAll(async () => {
  offFake = await FakeOpenFoodFacts.start();
});
afterAll(async () => {
  await offFake?.close();
});
afterEach(async () => {
  await app?.close();
  app = null;
  profile?.remove();
});

// Starts the app, stores the seed through the bridge and reloads, so the records are bound from it.
async function startWith(openFoodFacts: string): Promise<FenrudaApp> {
  profile = new TestProfile();
  app = await FenrudaApp.launch(profile);
  for (const [key, value] of Object.entries({
    profile: ONBOARDED,
    serviceEndpoints: { openFoodFacts, openMeteo: "https://api.open-meteo.com", bigDataCloud: "https://api.bigdatacloud.net" },
  })) {
    expect((await app.bridge("store.set", { key, value: encodeStoredText(value) })).error).toBeUndefined();
  }
  await app.session.execute("location.reload()");
  await app.screen.waitForMainLayout();
  await app.screen.goTo("Log Food");
  await app.screen.find("//*[@data-view='log']");
  return app;
}

async function lookUp(code: string, expectedToast: string): Promise<void> {
  const { screen } = app!;
  await screen.typeInto(byPlaceholder("...or enter EAN barcode"), code);
  await screen.click(button("Look up barcode"));
  await screen.waitForToast(expectedToast);
}

async function storedMeals(): Promise<Array<{ name: string; calories: number; source?: string }>> {
  const logData = (await app!.screen.readRecord("logData")) as Record<string, { meals: Array<{ name: string; calories: number; source?: string }> }>;
  return logData[todayKey()]?.meals ?? [];
}

describe("barcode lookup through the native HTTP bridge", () => {
  it("logs the product from the service, identified by the app's User-Agent", async () => {
    await startWith(offFake.baseUrl);
    await lookUp("4006381333931", "Rye Bread (100g) added!");
    const seen = offFake.requests.at(-1)!;
    expect(seen).toMatchObject({ method: "GET", rawPath: "/api/v0/product/4006381333931.json" });
    expect(seen.headers["user-agent"]).toBe("Fenruda/3.0.0 (support@fenruda.app)");
    expect(await storedMeals()).toEqual([expect.objectContaining({ name: "Rye Bread (100g)", calories: 250, source: "OpenFoodFacts" })]);
    expect(await app!.session.execute<string>(pageText)).toContain("EAN");
  });

  it("keeps a typed path inside the product path and reports unknown products and server errors", async () => {
    await startWith(offFake.baseUrl);
    await lookUp("../x", "Product not found with that EAN code.");
    expect(offFake.requests.at(-1)!.rawPath).toBe("/api/v0/product/..%2Fx.json");
    await lookUp("5000000000000", "An error occurred while fetching the product.");
    expect(await storedMeals()).toEqual([]);
  });

  it("reports a service that cannot be reached", async () => {
    await startWith(`http://127.0.0.1:${await freePort()}`);
    await lookUp("4006381333931", "An error occurred while fetching the product.");
    expect(await storedMeals()).toEqual([]);
  });

  it("the bridge answers HTTP errors as replies and refuses plain http off this machine", async () => {
    profile = new TestProfile();
    app = await FenrudaApp.launch(profile);
    const failing = await app.bridge<{ status: number; body: string }>("http.request", {
      method: "GET",
      url: `${offFake.baseUrl}/api/v0/product/5000000000000.json`,
    });
    expect(failing.ok).toMatchObject({ status: 500, body: "overloaded" });
    const refused = await app.bridge("http.request", { method: "GET", url: "http://example.com/" });
    expect(refused.error?.type).toBe("refused");
  });
});
