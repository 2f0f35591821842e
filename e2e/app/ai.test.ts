import { spawnSync } from "node:child_process";
import { readdirSync, readFileSync, statSync } from "node:fs";
import { join } from "node:path";
import { afterAll, afterEach, beforeAll, beforeEach, describe, expect, it } from "vitest";
import { todayKey } from "../../core/store/dates";
import { FakeAiProvider } from "../support/fakeAiProvider";
import { FakeOpenFoodFacts } from "../support/fakeOpenFoodFacts";
import { carries } from "../support/seenRequest";
import { encodeStoredText } from "../support/storedRecords";
import { FenrudaApp } from "./fenrudaApp";
import { TestKeyring } from "./keyring";
import { TestProfile } from "./profile";
import { PrivateSessionBus } from "./sessionBus";
import { button, byPlaceholder, dialog } from "./xpath";
import { defaultRecord } from "../../core/records/schema";
import { ONBOARDED } from "../support/onboardedProfile";

// The host's Secret Service schema and attribute for the provider keys.
const KEY_SCHEMA = "io.fenruda.Fenruda.ApiKey";
const keyAttributes = (provider: string) => ({ "xdg:schema": KEY_SCHEMA, provider });

const NO_KEY = "AI features require an API Key, please configure it in Settings.";
const GEMINI_PATH = `/v1beta/models/${defaultRecord("aiEndpoints").gemini.model}:generateContent`;
const DESCRIPTION = "Two boiled eggs on rye toast";
const ESTIMATE = '{"name":"Eggs on Toast","calories":310,"protein":19,"carbs":24,"fat":14}';

let aiFake: FakeAiProvider;
let offFake: FakeOpenFoodFacts;
let bus: PrivateSessionBus | null = null;
let keyring: TestKeyring | null = null;
let profile: TestProfile | null = null;
let app: FenrudaApp | null = null;

beforeAll(async () => {
  aiFake = await FakeAiProvider.start();
  offFake = await FakeOpenFoodFacts.start();
});
afterAll(async () => {
  await aiFake?.close();
  await offFake?.close();
});
beforeEach(() => {
  aiFake.reset();
  aiFake.defaultText = ESTIMATE;
});
afterEach(async () => {
  await app?.close();
  app = null;
  await keyring?.stop();
  keyring = null;
  bus?.stop();
  bus = null;
  profile?.remove();
  profile = null;
});

// A throwaway profile on a private session bus, with or without a Secret Service on it.
async function desktop(withKeyring: boolean): Promise<TestProfile> {
  bus = PrivateSessionBus.start();
  profile = new TestProfile({ DBUS_SESSION_BUS_ADDRESS: bus.address });
  if (withKeyring) keyring = await TestKeyring.start(profile);
  return profile;
}

// Starts the app, stores the seed through the bridge and reloads, so the records are bound from it.
async function startSeeded(testProfile: TestProfile): Promise<FenrudaApp> {
  app = await FenrudaApp.launch(testProfile);
  const seed = {
    profile: ONBOARDED,
    serviceEndpoints: { ...defaultRecord("serviceEndpoints"), openFoodFacts: offFake.baseUrl },
    aiEndpoints: {
      gemini: { ...defaultRecord("aiEndpoints").gemini, baseUrl: aiFake.baseUrl },
      chatgpt: { ...defaultRecord("aiEndpoints").chatgpt, baseUrl: aiFake.baseUrl },
    },
  };
  for (const [key, value] of Object.entries(seed)) {
    expect((await app.bridge("store.set", { key, value: encodeStoredText(value) })).error).toBeUndefined();
  }
  await app.session.execute("location.reload()");
  await app.screen.waitForMainLayout();
  return app;
}

const SMART_ADD = dialog("Smart Add Meal");
const KEY_BOX = byPlaceholder("API Key");

async function saveKey(key: string): Promise<void> {
  const { screen } = app!;
  await screen.openSettings("AI Settings");
  // Typed at once: the stored keys the page reads as it opens must not replace it.
  await screen.typeInto(KEY_BOX, key);
  expect(await app!.session.execute("return document.querySelector(\"input[placeholder='API Key']\").value")).toBe(key);
  await screen.click(button("Save AI Settings"));
  await screen.waitForToast("AI settings saved!");
}

async function smartAdd(description: string): Promise<void> {
  const { screen } = app!;
  await screen.goTo("Log Food");
  await screen.find("//*[@data-view='log']");
  await screen.click(button("Smart Add"));
  await screen.typeInto(`${SMART_ADD}//textarea`, description);
  await screen.click(button("Get Nutritional Estimate", SMART_ADD));
}

async function logSmartAddMeal(description: string): Promise<void> {
  await smartAdd(description);
  await app!.screen.click(button("Add to Log", SMART_ADD));
  await app!.screen.waitForToast("Smart Add meal logged!");
}

async function storedMeals(): Promise<Array<Record<string, unknown>>> {
  const logData = (await app!.screen.readRecord("logData")) as Record<string, { meals: Array<Record<string, unknown>> }>;
  return logData[todayKey()]?.meals ?? [];
}

// Every regular file below the folder.
function filesBelow(dir: string): string[] {
  return readdirSync(dir, { recursive: true, encoding: "utf8" })
    .map((name) => join(dir, name))
    .filter((path) => {
      try {
        return statSync(path).isFile();
      } catch {
        return false; // gone meanwhile
      }
    });
}

// Where the key text lies in the profile's files as UTF-8 or UTF-16 (WebKit keeps some
// texts so), and which stored records hold it once decoded.
function keyTraces(testProfile: TestProfile, key: string): string[] {
  const patterns = [Buffer.from(key, "utf8"), Buffer.from(key, "utf16le")];
  const inFiles = filesBelow(testProfile.root).filter((path) => {
    const bytes = readFileSync(path);
    return patterns.some((pattern) => bytes.includes(pattern));
  });
  const rows = spawnSync("sqlite3", ["-separator", "\t", testProfile.databasePath, "SELECT key, value FROM records;"], { encoding: "utf8" });
  if (rows.status !== 0) throw new Error(`sqlite3 failed: ${rows.stderr}`);
  const inRecords = rows.stdout
    .split("\n")
    .filter(Boolean)
    .map((line) => line.split("\t"))
    .filter(([, value]) => value.includes(key) || Buffer.from(value, "base64").toString("latin1").includes(key))
    .map(([name]) => `record ${name}`);
  return [...inFiles, ...inRecords];
}

describe("API keys in the Secret Service", () => {
  it("a key saved in the settings is kept only there, outlives a restart and is used after it", { timeout: 180_000 }, async () => {
    const testProfile = await desktop(true);
    const key = `AIzaE2eRealApp${Date.now()}`;
    await startSeeded(testProfile);
    await saveKey(key);
    expect(keyring!.lookup(keyAttributes("gemini"))).toBe(key);
    expect(keyring!.lookup(keyAttributes("chatgpt"))).toBeNull();

    await app!.screen.click("//*[self::a or self::button][normalize-space()='Get Key']");
    await expect.poll(() => testProfile.openedUrls()).toEqual([defaultRecord("aiEndpoints").gemini.keyPage]);

    const firstRun = app!;
    await firstRun.close();
    app = null;
    expect(keyTraces(testProfile, key)).toEqual([]);

    // The keyring itself restarts too: the key must come back from its file.
    await keyring!.stop();
    keyring = await TestKeyring.start(testProfile);
    app = await FenrudaApp.launch(testProfile);
    await app.screen.waitForMainLayout();
    await app.screen.openSettings("AI Settings");
    const shown = await app.session.waitFor<{ value: string; type: string }>(
      `const box = document.querySelector("input[placeholder='API Key']");
       return box && box.value !== "" && { value: box.value, type: box.type };`,
      "the stored key in the settings",
    );
    expect(shown).toEqual({ value: key, type: "password" });

    await logSmartAddMeal(DESCRIPTION);
    expect(aiFake.requests).toHaveLength(1);
    const [seen] = aiFake.requests;
    expect(seen).toMatchObject({ method: "POST", rawPath: GEMINI_PATH, query: {} });
    expect(seen.headers["x-goog-api-key"]).toBe(key);
    expect(seen.json).toMatchObject({ contents: [{ role: "user", parts: [{ text: DESCRIPTION }] }] });
    expect(await storedMeals()).toEqual([expect.objectContaining({ name: "Eggs on Toast", calories: 310, source: "AI Smart Add" })]);
    expect(await app.session.execute<string>(
      `return document.querySelector(${JSON.stringify("[aria-label=\"Today's Log\"]")})?.innerText ?? ""`,
    )).toMatch(/Eggs on Toast[\s\S]*\bAI\b/);

    await app.close();
    const secondRun = app;
    app = null;
    expect(keyTraces(testProfile, key)).toEqual([]);
    // The same search does find what the records hold.
    // (One row per day, or the whole record in a store from before that.)
    expect(keyTraces(testProfile, "Eggs on Toast")).toContainEqual(expect.stringMatching(/^record logData(\/|$)/));
    for (const run of [firstRun, secondRun]) expect(run.output()).not.toContain(key);
  });

  it("the host attaches the key only to the provider's own endpoint", async () => {
    const testProfile = await desktop(true);
    const key = `AIzaE2eOrigin${Date.now()}`;
    await startSeeded(testProfile);
    await saveKey(key);

    const { screen } = app!;
    await screen.goTo("Log Food");
    await screen.typeInto(byPlaceholder("...or enter EAN barcode"), "4006381333931");
    await screen.click(button("Look up barcode"));
    await screen.waitForToast("Rye Bread (100g) added!");

    // Asked for directly, the key still goes to the provider and nowhere else.
    const toProvider = await app!.bridge("http.request", {
      method: "POST", url: `${aiFake.baseUrl}${GEMINI_PATH}`, headers: { "Content-Type": "application/json" }, body: "{}", withKeyOf: "gemini",
    });
    expect(toProvider.error).toBeUndefined();
    expect(aiFake.requests.at(-1)!.headers["x-goog-api-key"]).toBe(key);
    const elsewhere = await app!.bridge("http.request", {
      method: "POST", url: `${offFake.baseUrl}/api/v0/product/4006381333931.json`, body: "{}", withKeyOf: "gemini",
    });
    expect(elsewhere.error).toBeUndefined();

    expect(offFake.requests.length).toBeGreaterThanOrEqual(2);
    expect(offFake.requests.filter((request) => carries(request, key))).toEqual([]);
    expect(app!.output()).not.toContain(key);
  });

  it("without a Secret Service on the desktop the key counts as not set", async () => {
    const testProfile = await desktop(false);
    await startSeeded(testProfile);
    await smartAdd(DESCRIPTION);
    await app!.screen.waitForToast(NO_KEY);
    expect(aiFake.requests).toEqual([]);
    expect((await app!.bridge<string>("greet", { name: "still here" })).ok).toMatch(/^Hello, still here!/);
  });
});
