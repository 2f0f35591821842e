import { afterAll, beforeAll, beforeEach, describe, expect, it } from "vitest";
import { todayKey } from "../../core/store/dates";
import { aiReply, FakeAiProvider, type AiReply } from "../support/fakeAiProvider";
import { AppPage, ONBOARDED_PROFILE } from "./appPage";
import { pageSession } from "./pageSession";
import { defaultRecord } from "../../core/records/schema";

const SMART_ADD_INSTRUCTION =
  "You are a nutritional estimation AI. Analyze the user's text description of a meal and return ONLY a single, minified JSON object with the estimated 'name', 'calories', 'protein', 'carbs', and 'fat'. Example: User says 'a bowl of oatmeal with a banana and a scoop of whey protein'. You return {\"name\":\"Oatmeal with Banana & Protein\",\"calories\":450,\"protein\":30,\"carbs\":70,\"fat\":5}. Do not include any other text, markdown, or explanations.";
const NO_KEY = "AI features require an API Key, please configure it in Settings.";
const NOT_EXPECTED_FORMAT = "AI response was not in the expected format. Please try rephrasing.";
const GEMINI_PATH = `/v1beta/models/${defaultRecord("aiEndpoints").gemini.model}:generateContent`;
const DESCRIPTION = "A large chicken salad with avocado and a handful of almonds";
const ESTIMATE = '{"name":"Chicken Salad","calories":512.5,"protein":40,"carbs":12,"fat":30}';

let app: AppPage;
let fake: FakeAiProvider;
const pages = pageSession();
const today = todayKey();
// Made up per run, so a match can only come from this run.
const geminiKey = `AIzaE2eGemini${Date.now()}`;
const chatgptKey = `sk-e2e-chatgpt-${Date.now()}`;

beforeAll(async () => {
  fake = await FakeAiProvider.start();
});
afterAll(async () => {
  await fake?.close();
});
beforeEach(() => {
  fake.reset();
  fake.defaultText = ESTIMATE;
});

async function openApp() {
  app = await pages.open({
    seed: {
      profile: ONBOARDED_PROFILE,
      serviceEndpoints: { openFoodFacts: "", openMeteo: "", bigDataCloud: "" },
      aiEndpoints: {
        gemini: { ...defaultRecord("aiEndpoints").gemini, baseUrl: fake.baseUrl },
        chatgpt: { ...defaultRecord("aiEndpoints").chatgpt, baseUrl: fake.baseUrl },
      },
    },
  });
  await app.waitPastSplash();
}

const shownToast = () => app.page.locator("[role=status][data-toast-type]");
const toast = (text: string) => app.toast(text).waitFor();
const keyBox = () => app.page.getByPlaceholder("API Key", { exact: true });
const providerChoice = () => app.page.locator("select", { has: app.page.locator("option", { hasText: "ChatGPT (OpenAI)" }) });
const smartAdd = () => app.page.getByRole("dialog", { name: "Smart Add Meal" });
const describeBox = () => smartAdd().getByPlaceholder("e.g., A large chicken salad with avocado, olive oil dressing, and a handful of almonds");

async function openAiSettings() {
  await app.openSettings("AI Settings");
  await app.page.getByText("AI Chat Configuration").waitFor();
}

async function saveAiSettings() {
  await app.page.getByRole("button", { name: "Save AI Settings" }).click();
  await toast("AI settings saved!");
}

const estimateButton = () => smartAdd().getByRole("button", { name: "Get Nutritional Estimate" });

async function openSmartAdd(description: string) {
  await app.goTo("Log Food");
  await expect.poll(() => app.shownView().getAttribute("data-view")).toBe("log");
  await app.page.getByRole("button", { name: "Smart Add", exact: true }).click();
  await describeBox().fill(description);
}

async function askSmartAdd(description: string) {
  await openSmartAdd(description);
  await estimateButton().click();
}

async function storedMeals(): Promise<Array<Record<string, unknown>>> {
  const logData = (await app.readRecord("logData")) as Record<string, { meals: Array<Record<string, unknown>> }>;
  return logData[today]?.meals ?? [];
}

// Every stored text, as stored and decoded from Base64.
async function storageTexts(): Promise<string[]> {
  await app.storedRows(); // lets pending writes land
  const stored = await app.page.evaluate(() => [localStorage, sessionStorage].flatMap((s) => Object.keys(s).flatMap((k) => [k, s.getItem(k) ?? ""])));
  return stored.flatMap((text) => [text, Buffer.from(text, "base64").toString("latin1")]);
}

async function addReviewedMeal() {
  await smartAdd().getByText("Review and adjust the AI-generated estimate before adding.").waitFor();
  await smartAdd().getByRole("button", { name: "Add to Log" }).click();
  await toast("Smart Add meal logged!");
  await expect.poll(() => smartAdd().count()).toBe(0);
}

describe("Smart Add without a key", () => {
  it("asks nothing of the provider and says a key is needed", async () => {
    await openApp();
    await askSmartAdd(DESCRIPTION);
    await toast(NO_KEY);
    expect(await describeBox().inputValue()).toBe(DESCRIPTION);
    expect(fake.requests).toEqual([]);
    expect(await storedMeals()).toEqual([]);
  });
});

describe("Smart Add with a key typed in the settings", () => {
  it("sends the Gemini request with the key in its header only, and logs the reviewed meal", async () => {
    await openApp();
    await openAiSettings();
    await keyBox().fill(geminiKey);
    await saveAiSettings();
    expect((await storageTexts()).filter((text) => text.includes(geminiKey))).toEqual([]);
    expect(await app.readRecord("aiSettings")).toMatchObject({ provider: "gemini" });

    await askSmartAdd(DESCRIPTION);
    await addReviewedMeal();
    expect(fake.requests).toHaveLength(1);
    const [seen] = fake.requests;
    expect(seen).toMatchObject({ method: "POST", rawPath: GEMINI_PATH, query: {} });
    expect(seen.headers["x-goog-api-key"]).toBe(geminiKey);
    expect(seen.headers["content-type"]).toMatch(/^application\/json/);
    expect(seen.headers.authorization).toBeUndefined();
    expect(seen.json).toEqual({
      contents: [{ role: "user", parts: [{ text: DESCRIPTION }] }],
      systemInstruction: { parts: [{ text: SMART_ADD_INSTRUCTION }] },
    });

    expect(await storedMeals()).toEqual([
      expect.objectContaining({ name: "Chicken Salad", calories: 512.5, protein: 40, carbs: 12, fat: 30, source: "AI Smart Add" }),
    ]);
    const logged = app.page.getByRole("list", { name: "Today's Log" }).getByRole("listitem").filter({ hasText: "Chicken Salad" });
    expect(await logged.getByText("AI", { exact: true }).isVisible()).toBe(true);
    expect((await storageTexts()).filter((text) => text.includes(geminiKey))).toEqual([]);
  });

  it("with ChatGPT (OpenAI) keeps one key per provider and speaks the chat-completions protocol", async () => {
    await openApp();
    await openAiSettings();
    await keyBox().fill(geminiKey);
    await providerChoice().selectOption({ label: "ChatGPT (OpenAI)" });
    expect(await keyBox().inputValue()).toBe("");
    await keyBox().fill(chatgptKey);
    await providerChoice().selectOption({ label: "Gemini" });
    expect(await keyBox().inputValue()).toBe(geminiKey);
    await providerChoice().selectOption({ label: "ChatGPT (OpenAI)" });
    expect(await keyBox().inputValue()).toBe(chatgptKey);
    await saveAiSettings();
    const settings = (await app.readRecord("aiSettings")) as Record<string, unknown>;
    expect(settings.provider).toBe("chatgpt");
    expect(settings).not.toHaveProperty("apiKey");
    expect(settings).not.toHaveProperty("apiKeys");
    expect((await storageTexts()).filter((text) => text.includes(geminiKey) || text.includes(chatgptKey))).toEqual([]);

    await askSmartAdd(DESCRIPTION);
    await addReviewedMeal();
    expect(fake.requests).toHaveLength(1);
    const [seen] = fake.requests;
    expect(seen).toMatchObject({ method: "POST", rawPath: "/v1/chat/completions" });
    expect(seen.headers.authorization).toBe(`Bearer ${chatgptKey}`);
    expect(seen.headers["x-goog-api-key"]).toBeUndefined();
    expect(seen.headers["content-type"]).toMatch(/^application\/json/);
    expect(seen.json).toEqual({
      model: "gpt-4o",
      messages: [
        { role: "system", content: SMART_ADD_INSTRUCTION },
        { role: "user", content: [{ type: "text", text: DESCRIPTION }] },
      ],
    });
    expect(await storedMeals()).toEqual([expect.objectContaining({ name: "Chicken Salad", calories: 512.5, source: "AI Smart Add" })]);
  });

  it("reports each failed reply as an error toast and keeps the description", async () => {
    await openApp();
    await openAiSettings();
    await keyBox().fill(geminiKey);
    await saveAiSettings();

    // Neighbouring rows differ in their toast, so each wait sees the new one.
    const cases: Array<{ reply: AiReply; toast: string | null }> = [
      // The text for a body that is not JSON is the reader's own: any error toast will do.
      { reply: aiReply.raw(502, "<html><body>Bad Gateway</body></html>"), toast: null },
      { reply: aiReply.error(400, "API key not valid. Please pass a valid API key."), toast: "API key not valid. Please pass a valid API key." },
      { reply: aiReply.text("About 500 calories, I would say."), toast: NOT_EXPECTED_FORMAT },
      { reply: aiReply.empty(), toast: "Received an empty or invalid response from the AI." },
      { reply: aiReply.text('```json\n{"name":"Water","calories":0}\n```'), toast: NOT_EXPECTED_FORMAT },
    ];
    await openSmartAdd(DESCRIPTION);
    for (const [index, { reply, toast: expected }] of cases.entries()) {
      fake.enqueue(reply);
      await estimateButton().click();
      await expect.poll(() => fake.requests.length).toBe(index + 1);
      if (expected === null) {
        await app.page.locator("[role=status][data-toast-type=error][aria-hidden=false]").waitFor();
      } else {
        await toast(expected);
      }
      expect(await shownToast().getAttribute("data-toast-type"), JSON.stringify(reply)).toBe("error");
      expect(await describeBox().inputValue()).toBe(DESCRIPTION);
      await expect.poll(() => estimateButton().isEnabled()).toBe(true);
    }
    expect(await storedMeals()).toEqual([]);
  });
});
