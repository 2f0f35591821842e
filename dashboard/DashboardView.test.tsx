// @vitest-environment jsdom
import { act, cleanup, fireEvent, render, screen, within } from "@testing-library/react";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { bindRecordsWith } from "../core/testing/records";
import { watchToasts, type ToastWatch } from "../core/testing/toastWatch";
import { setPlatformForTests } from "../core/platform";
import { rootRecord } from "../core/store/rootRecords";
import { DashboardView } from "./DashboardView";

// The provider and the credential store stand in at their module edges.
const ai = vi.hoisted(() => ({ isKeySet: false, requestPlain: vi.fn() }));
vi.mock("../ai/client/aiRequests", async (importOriginal) => ({ ...(await importOriginal<object>()), requestPlain: ai.requestPlain }));
vi.mock("../ai/keys/apiKeyStore", () => ({
  useApiKeyStatus: () => ({ isCurrentKeySet: ai.isKeySet, isStoreAvailable: true, isKnown: true }),
  isCurrentKeySet: () => ai.isKeySet,
}));

const TODAY = "2024-05-02";
const noop = () => {};
let toasts: ToastWatch;
let fake: Awaited<ReturnType<typeof bindRecordsWith>>;

type PositionReply = { latitude: number; longitude: number } | { code: number; message: string } | "pending";
let positionReply: PositionReply | null;
let positionRequests: number;

function installGeolocation() {
  positionRequests = 0;
  const geolocation =
    positionReply === null
      ? undefined
      : {
          getCurrentPosition: (ok: PositionCallback, fail: PositionErrorCallback) => {
            positionRequests += 1;
            const reply = positionReply;
            if (reply === "pending" || reply === null) return;
            if ("code" in reply) fail(reply as unknown as GeolocationPositionError);
            else ok({ coords: reply } as unknown as GeolocationPosition);
          },
        };
  Object.defineProperty(window.navigator, "geolocation", { value: geolocation, configurable: true });
}

const flush = () =>
  act(async () => {
    for (let i = 0; i < 10; i++) await Promise.resolve();
  });

async function open(records: Record<string, unknown> = {}, day = TODAY) {
  fake = await bindRecordsWith({ profile: { name: "Ada" }, goals: { calories: 2000, protein: 150, carbs: 200, fat: 60, water: 8 }, ...records });
  installGeolocation();
  render(
    <DashboardView viewKey="dashboard" currentDate={day} setView={noop} setCurrentDate={noop} workoutDuration="30" setWorkoutDuration={noop} />,
  );
  await flush();
}

const card = (name: string) => screen.getByLabelText(name, { selector: "div" });
const figure = (label: string) => within(card("Calories")).getByText(label).nextElementSibling?.textContent;
const meal = (calories: number, extra: object = {}) => ({ id: calories, name: `Meal ${calories}`, calories, protein: 10, carbs: 20, fat: 5, mealType: "Lunch", ...extra });

beforeEach(() => {
  vi.useFakeTimers({ toFake: ["Date"] });
  vi.setSystemTime(new Date(2024, 4, 2, 10, 0));
  positionReply = "pending";
  toasts = watchToasts();
});
afterEach(() => {
  cleanup();
  toasts.stop();
  vi.useRealTimers();
  vi.restoreAllMocks();
  setPlatformForTests(null);
});

describe("the day's figures", () => {
  it("shows an empty day as the whole goal left", async () => {
    await open();
    expect(screen.getByRole("heading", { level: 2 }).textContent).toBe("Good Morning, Ada!");
    expect(screen.getByLabelText("Kcal left").textContent).toBe("2000");
    expect([figure("Consumed"), figure("Goal"), figure("Burned")]).toEqual(["0", "2000", "0"]);
    expect(screen.getByText("No meals logged yet today.")).toBeTruthy();
    expect(screen.getByText("You've consumed 0 of your 14000 kcal goal this week.")).toBeTruthy();
  });

  it("goes red below zero, counts workouts and lowers the goal after a short night", async () => {
    await open({
      logData: { [TODAY]: { meals: [meal(1500), meal(600)] } },
      workoutLog: { [TODAY]: [{ caloriesBurned: 120.4 }] },
      sleepLog: { [TODAY]: { bedtime: "01:00", wakeup: "06:54", duration: 5.9 } },
    });
    const left = screen.getByLabelText("Kcal left");
    expect(left.textContent).toBe("-130");
    expect(left.className).toContain("text-[#ef4444]");
    expect([figure("Consumed"), figure("Goal"), figure("Burned")]).toEqual(["2100", "1850", "120"]);
    expect(screen.getByText("You've consumed 2100 of your 14000 kcal goal this week.")).toBeTruthy();
    expect(within(card("Logging Streak")).getByText("day")).toBeTruthy();
  });

  it("shows dashes, not a made-up goal, when the calorie goal is not a number", async () => {
    await open({ goals: { calories: "lots", protein: 150, carbs: 200, fat: 60 }, logData: { [TODAY]: { meals: [meal(500)] } } });
    expect(screen.getByLabelText("Kcal left").textContent).toBe("—");
    expect([figure("Consumed"), figure("Goal"), figure("Burned")]).toEqual(["500", "—", "0"]);
    expect(screen.getByText("You've consumed 500 of your — kcal goal this week.")).toBeTruthy();
    expect(screen.queryByText(/NaN/)).toBeNull();
  });

  it("refuses a night without a wake-up time and keeps the form open", async () => {
    await open();
    fireEvent.change(screen.getByLabelText("Wake-up"), { target: { value: "" } });
    fireEvent.click(screen.getByRole("button", { name: "Save Sleep" }));
    expect(toasts.shown).toEqual([["Please select both a bedtime and wake-up time.", "error"]]);
    expect(rootRecord("sleepLog").get()).toEqual({});
    expect(screen.getByRole("button", { name: "Save Sleep" })).toBeTruthy();
  });

  it("lists the meals and opens one in the detail dialog", async () => {
    await open({ logData: { [TODAY]: { meals: [meal(300), meal(450, { name: "Soup" })] } } });
    const rows = within(screen.getByRole("list", { name: "Today's Log" })).getAllByRole("button");
    expect(rows.map((row) => row.textContent)).toEqual(["Meal 300Lunch300 kcalP:10g C:20g F:5g", "SoupLunch450 kcalP:10g C:20g F:5g"]);
    fireEvent.click(rows[1]);
    expect(screen.getByRole("dialog", { name: "Soup" })).toBeTruthy();
  });

  it("shows today's plan only on a day with exercises", async () => {
    await open({ activeWorkoutPlan: { planId: "wp_1", startDate: "2024-04-25" } });
    expect(card("Today's Plan").textContent).toContain("Today's Plan: Full Body A");
    expect(within(card("Today's Plan")).getByText("3-Day Full Body Blast").tagName).toBe("STRONG");
    cleanup();
    await open({ activeWorkoutPlan: { planId: "wp_1", startDate: "2024-04-29" } });
    expect(screen.queryByLabelText("Today's Plan")).toBeNull();
  });

  it("hides the tip card when asked to", async () => {
    await open({ aiSettings: { isTodaysTipVisible: false } });
    expect(screen.queryByLabelText("Today's Tip")).toBeNull();
  });
});

describe("stored text as typed", () => {
  const TYPED = "Zoë O'Brien & <Co>";
  const STORED = "Zoë O&#x27;Brien &amp; &lt;Co&gt;";

  it("shows the name, a meal and the journal note unescaped", async () => {
    await open({
      profile: { name: STORED },
      logData: { [TODAY]: { meals: [meal(300, { name: STORED })] } },
      journal: { [TODAY]: { note: STORED, mood: null } },
    });
    expect(screen.getByRole("heading", { level: 2 }).textContent).toBe(`Good Morning, ${TYPED}!`);
    expect(within(screen.getByRole("list", { name: "Today's Log" })).getByText(TYPED)).toBeTruthy();
    expect(screen.getByDisplayValue(TYPED)).toBeTruthy();
    expect(document.body.textContent).not.toContain("&#x27;");
  });
});

describe("the weather card", () => {
  it.each([
    ["location disabled", { kind: "prefs" }, "Location access disabled in Settings.", "your location", false],
    ["no geolocation", null, "Geolocation not supported.", "unknown location", true],
    ["a refusal", { code: 1, message: "denied" }, "Location access denied or unavailable.", "your location", true],
  ])("after %s shows its reason in the card, never a toast", async (_case, reply, message, place, offersRetry) => {
    vi.spyOn(console, "warn").mockImplementation(() => {});
    const prefs = reply !== null && "kind" in reply;
    positionReply = prefs ? "pending" : (reply as PositionReply | null);
    await open(prefs ? { appPreferences: { isLocationEnabled: false } } : {});
    const weather = card("Weather");
    expect(within(weather).getByText(message)).toBeTruthy();
    expect(within(weather).getByRole("heading").textContent).toBe(place);
    expect(within(weather).queryByRole("button", { name: "Allow Location" }) !== null).toBe(offersRetry);
    expect(positionRequests).toBe(prefs || reply === null ? 0 : 1);
    expect(toasts.shown).toEqual([]);
  });

  it("asks again on Allow Location and then shows the weather, place and tip", async () => {
    vi.spyOn(console, "warn").mockImplementation(() => {});
    positionReply = { code: 3, message: "timeout" };
    await open();
    fake.state.httpResponder = async (request) => ({
      status: 200,
      headers: {},
      body: request.url.includes("/v1/forecast")
        ? JSON.stringify({ current: { temperature_2m: 17.6, weather_code: 0, wind_speed_10m: 11.2 } })
        : JSON.stringify({ city: "Graz" }),
    });
    positionReply = { latitude: 47.07, longitude: 15.44 };
    fireEvent.click(screen.getByRole("button", { name: "Allow Location" }));
    await flush();
    const weather = card("Weather");
    expect(within(weather).getByRole("heading").textContent).toBe("Graz");
    expect(weather.textContent).toContain("18°C");
    expect(weather.textContent).toContain("11 km/h");
    expect(within(weather).getByRole("img", { name: "Sunny" })).toBeTruthy();
    expect(card("Today's Tip").textContent).toContain("It's a beautiful sunny day in Graz!");
    expect(fake.state.httpRequests.map((request) => request.url)).toEqual([
      "https://api.open-meteo.com/v1/forecast?latitude=47.07&longitude=15.44&current=temperature_2m,weather_code,wind_speed_10m",
      "https://api.bigdatacloud.net/data/reverse-geocode-client?latitude=47.07&longitude=15.44&localityLanguage=en",
    ]);
  });

  it("keeps failed requests inside the card", async () => {
    vi.spyOn(console, "error").mockImplementation(() => {});
    vi.spyOn(console, "warn").mockImplementation(() => {});
    positionReply = { latitude: 1, longitude: 2 };
    await open();
    expect(within(card("Weather")).getByText("Could not fetch weather data.")).toBeTruthy();
    expect(within(card("Weather")).getByRole("heading").textContent).toBe("your location");
    expect(within(card("Weather")).queryByRole("button", { name: "Allow Location" })).toBeNull();
    expect(toasts.shown).toEqual([]);
  });
});

describe("writing through the cards", () => {
  it("stores water for the selected day", async () => {
    await open({ logData: { "2024-05-01": { meals: [], water: 2 } } }, "2024-05-01");
    fireEvent.click(screen.getByRole("button", { name: "Add a glass" }));
    expect(rootRecord("logData").get()["2024-05-01"].water).toBe(3);
  });

  it("saves a night and then shows it with an Update button", async () => {
    await open();
    fireEvent.click(screen.getByRole("button", { name: "Save Sleep" }));
    expect(rootRecord("sleepLog").get()[TODAY]).toEqual({ bedtime: "23:00", wakeup: "07:00", duration: 8 });
    expect(toasts.shown).toEqual([["Saved 8.0 hours of sleep!", "success"]]);
    expect(card("Sleep Log").textContent).toContain("8.0 hours23:00 - 07:00");
    fireEvent.click(screen.getByRole("button", { name: "Update" }));
    expect(screen.getByRole("button", { name: "Cancel" })).toBeTruthy();
  });

  it("saves the journal note on leaving the field and toggles the mood off again", async () => {
    await open({ journal: { [TODAY]: { note: "Tea &amp; toast", mood: "tired" } } });
    const field = screen.getByPlaceholderText("How are you feeling today?") as HTMLTextAreaElement;
    expect(field.value).toBe("Tea & toast");
    fireEvent.blur(field);
    expect(rootRecord("journal").get()[TODAY]).toEqual({ note: "Tea &amp; toast", mood: "tired" });
    fireEvent.click(screen.getByRole("button", { name: "tired" }));
    expect(rootRecord("journal").get()[TODAY]).toEqual({ note: "Tea &amp; toast", mood: null });
    expect(toasts.shown).toEqual([
      ["Note saved!", "success"],
      ["Note saved!", "success"],
    ]);
  });
});

describe("the AI tip", () => {
  type Outcome = { kind: "text"; text: string } | { kind: "empty" } | { kind: "refused"; message: string | null };
  let replies: Array<{ resolve: (outcome: Outcome) => void; reject: (error: unknown) => void }>;
  const AI_ON = { aiSettings: { isAiTipsEnabled: true } };
  const LUNCH_TIP = "It's lunchtime in your area. Remember to hydrate and choose a meal that will keep you energized for the rest of the day.";
  const tipText = () => card("Today's Tip").querySelector("p")?.textContent;
  const tips = () => rootRecord("aiTipData").get();
  const answer = async (outcome: Outcome) => {
    replies.shift()!.resolve(outcome);
    await flush();
  };
  const at = (hours: number, minutes = 0) => vi.setSystemTime(new Date(2024, 4, 2, hours, minutes));
  const reopen = async () => {
    cleanup();
    render(<DashboardView viewKey="dashboard" currentDate={TODAY} setView={noop} setCurrentDate={noop} workoutDuration="30" setWorkoutDuration={noop} />);
    await flush();
  };

  beforeEach(() => {
    ai.isKeySet = true;
    replies = [];
    ai.requestPlain.mockReset().mockImplementation(() => new Promise((resolve, reject) => replies.push({ resolve, reject })));
  });
  afterEach(async () => {
    // The request flag belongs to the module: settle what a test left open.
    for (const reply of replies.splice(0)) reply.resolve({ kind: "empty" });
    await flush();
    ai.isKeySet = false;
  });

  it("asks once for the slot, shows placeholders meanwhile and then the stored reply", async () => {
    await open(AI_ON);
    expect(ai.requestPlain).toHaveBeenCalledTimes(1);
    const [prompt, photo] = ai.requestPlain.mock.calls[0];
    expect(photo).toBeNull();
    expect(prompt).toContain("My location is not available. The weather is not available.");
    expect(prompt).toContain("My goals for today are: 2000 kcal, 150g protein, 200g carbs, 60g fat.");
    expect(within(card("Today's Tip")).getByRole("status", { name: "Loading tip" })).toBeTruthy();

    await answer({ kind: "text", text: "Have a protein-rich snack." });
    expect(tipText()).toBe("Have a protein-rich snack.");
    expect(tips()).toEqual({ [TODAY]: { morning: "Have a protein-rich snack." } });

    act(() => rootRecord("goals").set((goals) => ({ ...goals, calories: 2100 })));
    await reopen();
    expect(tipText()).toBe("Have a protein-rich snack.");
    expect(ai.requestPlain).toHaveBeenCalledTimes(1);
  });

  it.each([
    ["hourly tips, 09:59 then 10:00", true, [9, 59], [10, 0], { h9: "first", h10: "second" }],
    ["parts of the day, 11:59 then 12:00", false, [11, 59], [12, 0], { morning: "first", noon: "second" }],
    ["parts of the day, 00:30 then 04:00", false, [0, 30], [4, 0], { night: "first" }],
  ])("%s", async (_, isHourly, [h1, m1], [h2, m2], slots) => {
    at(h1, m1);
    await open({ aiSettings: { isAiTipsEnabled: true, isHourlyAiTipsEnabled: isHourly } });
    await answer({ kind: "text", text: "first" });
    at(h2, m2);
    await reopen();
    if (replies.length > 0) await answer({ kind: "text", text: "second" });
    expect(tips()).toEqual({ [TODAY]: slots });
    expect(ai.requestPlain).toHaveBeenCalledTimes(Object.keys(slots).length);
    expect(tipText()).toBe(Object.keys(slots).length === 2 ? "second" : "first");
  });

  it.each([
    ["a refusal", (reply: (typeof replies)[0]) => reply.resolve({ kind: "refused", message: "API key not valid" }), "Failed to fetch AI tip. Check API key."],
    ["a network failure", (reply: (typeof replies)[0]) => reply.reject(new Error("no network")), "no network"],
  ])("after %s shows the rule tip once with a toast and never asks again that slot", async (_, fail, toast) => {
    const logged = vi.spyOn(console, "error").mockImplementation(() => {});
    at(13);
    await open(AI_ON);
    fail(replies.shift()!);
    await flush();
    expect(toasts.shown).toEqual([[toast, "error"]]);
    expect(logged).toHaveBeenCalledWith("AI Tip Generation Error:", expect.anything());
    expect(tips()).toEqual({ [TODAY]: { noon: "FETCH_FAILED" } });
    expect(tipText()).toBe(LUNCH_TIP);
    await reopen();
    expect(ai.requestPlain).toHaveBeenCalledTimes(1);
    expect(tipText()).toBe(LUNCH_TIP);
    expect(toasts.shown).toHaveLength(1);
  });

  it("stores the rule tip itself when the reply has no text", async () => {
    at(13);
    await open(AI_ON);
    await answer({ kind: "empty" });
    expect(tips()).toEqual({ [TODAY]: { noon: LUNCH_TIP } });
    expect(tipText()).toBe(LUNCH_TIP);
    expect(toasts.shown).toEqual([]);
  });

  it("sends nothing for another day, nor with AI tips off", async () => {
    at(13);
    await open(AI_ON, "2024-05-01");
    expect(tipText()).toBe(LUNCH_TIP);
    cleanup();
    await open();
    expect(tipText()).toBe(LUNCH_TIP);
    expect(ai.requestPlain).not.toHaveBeenCalled();
    expect(tips()).toEqual({});
  });

  it("without a key says so, marks the slot and asks nothing", async () => {
    ai.isKeySet = false;
    await open(AI_ON);
    expect(tipText()).toBe("AI Tips enabled, but provider/API key is not configured in settings.");
    expect(tips()).toEqual({ [TODAY]: { morning: "FETCH_FAILED" } });
    expect(ai.requestPlain).not.toHaveBeenCalled();
    expect(toasts.shown).toEqual([]);
  });

  it("stores a reply that arrives after the dashboard was left, and reopening meanwhile does not ask twice", async () => {
    await open(AI_ON);
    cleanup();
    await reopen();
    expect(ai.requestPlain).toHaveBeenCalledTimes(1);
    cleanup();
    await answer({ kind: "text", text: "Late but kept." });
    expect(tips()).toEqual({ [TODAY]: { morning: "Late but kept." } });
    await reopen();
    expect(tipText()).toBe("Late but kept.");
  });
});
