// @vitest-environment jsdom
import { StrictMode, type ReactNode } from "react";
import { act, cleanup, renderHook } from "@testing-library/react";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { showToast } from "../../core/notifications/messages";
import { setPlatformForTests } from "../../core/platform";
import type { MealEntry } from "../../core/records/foodLog";
import { rootRecord } from "../../core/store/rootRecords";
import { flushPendingWrites } from "../../core/store/writeScheduler";
import { bindRecordsWith, bindStoredRecords, writesOf } from "../../core/testing/records";
import { watchToasts, type ToastWatch } from "../../core/testing/toastWatch";
import { useAchievementEvaluation } from "./useAchievementEvaluation";

const NOW = new Date("2024-05-02T09:30:00.000Z");
const TODAY = "2024-05-02";

let toasts: ToastWatch;
let fake: Awaited<ReturnType<typeof bindRecordsWith>>;

const meal = (fields: Partial<MealEntry>): MealEntry => ({ id: 1, name: "Soup", calories: 300, protein: 10, carbs: 30, fat: 10, mealType: "Lunch", ...fields });
const day = (meals: MealEntry[] = [], water = 0) => ({ meals, water, lastWaterLogTime: null });

async function start(records: Record<string, unknown>) {
  fake = await bindRecordsWith(records);
  toasts = watchToasts();
}

const evaluate = (isReady = true, wrapper?: ({ children }: { children: ReactNode }) => ReactNode) =>
  renderHook((props: { isReady: boolean }) => useAchievementEvaluation(props), { initialProps: { isReady }, wrapper });
const unlocked = () => rootRecord("achievements").get();
const messages = () => toasts.shown.map(([message]) => message);

beforeEach(() => {
  vi.useFakeTimers();
  vi.setSystemTime(NOW);
});
afterEach(() => {
  cleanup();
  toasts?.stop();
  vi.useRealTimers();
  setPlatformForTests(null);
});

describe("the achievement evaluation", () => {
  it("waits for the shell to be ready, then unlocks several badges in one update with one moment", async () => {
    await start({
      logData: { [TODAY]: day([meal({ source: "OpenFoods" }), meal({ id: 2, source: "AI Restaurant" })]) },
      shoppingList: [{ id: 1, name: "Milk", checked: false }],
    });
    const hook = evaluate(false);
    let updates = 0;
    rootRecord("achievements").subscribe(() => updates++);
    expect(unlocked()).toEqual([]);
    expect(toasts.shown).toEqual([]);

    hook.rerender({ isReady: true });
    expect(messages()).toEqual([
      "Achievement Unlocked: First Step!",
      "Achievement Unlocked: AI Foodie!",
      "Achievement Unlocked: Global Eater!",
      "Achievement Unlocked: List Maker!",
    ]);
    expect(toasts.shown.every(([, type]) => type === "success")).toBe(true);
    const date = NOW.toISOString();
    expect(unlocked()).toEqual([
      { id: "log_1_day", date },
      { id: "use_restaurant_ai", date },
      { id: "global_eater", date },
      { id: "shop_list_1", date },
    ]);
    expect(updates).toBe(1);
    await act(async () => vi.runOnlyPendingTimers());
    expect(writesOf(fake, "achievements")).toBe(1);
    expect(toasts.shown).toHaveLength(4);
  });

  it("checks again once the event that changed a record is over, its own toast first", async () => {
    await start({ achievements: [{ id: "shop_list_1", date: "2024-01-01T00:00:00.000Z" }] });
    evaluate();
    expect(toasts.shown).toEqual([]);

    act(() => {
      rootRecord("logData").set({ [TODAY]: day([meal({})]) });
      rootRecord("mealPlan").set({ [TODAY]: { lunch: [meal({})] } });
      showToast("Soup added!", "success");
    });
    expect(messages()).toEqual(["Soup added!"]);
    act(() => vi.advanceTimersByTime(0));
    expect(messages()).toEqual(["Soup added!", "Achievement Unlocked: First Step!"]);
    expect(unlocked().map((achievement) => achievement.id)).toEqual(["shop_list_1", "log_1_day"]);

    // A badge stays once its rule no longer holds; nothing is told twice.
    act(() => rootRecord("logData").set({}));
    act(() => vi.advanceTimersByTime(0));
    expect(unlocked().map((achievement) => achievement.id)).toEqual(["shop_list_1", "log_1_day"]);
    expect(toasts.shown).toHaveLength(2);
  });

  it("announces a badge once even when the effect runs twice before the write lands", async () => {
    await start({ customMeals: [{ id: "custom-1", name: "Stew" }] });
    evaluate(true, StrictMode);
    act(() => vi.runOnlyPendingTimers());
    expect(messages()).toEqual(["Achievement Unlocked: Chef!"]);
    expect(unlocked()).toEqual([{ id: "create_recipe", date: NOW.toISOString() }]);
  });

  it("does not announce again after a restart, reading the stored list at start", async () => {
    await start({ sleepLog: { [TODAY]: { duration: 8 } } });
    const first = evaluate();
    expect(messages()).toEqual(["Achievement Unlocked: Night Owl!"]);
    first.unmount();
    flushPendingWrites();

    const afterRestart = await bindStoredRecords(Object.fromEntries(fake.entries));
    vi.setSystemTime(new Date(NOW.getTime() + 86_400_000));
    evaluate();
    act(() => vi.runOnlyPendingTimers());
    expect(toasts.shown).toHaveLength(1);
    expect(rootRecord("achievements").get()).toEqual([{ id: "log_sleep_1", date: NOW.toISOString() }]);
    expect(writesOf(afterRestart, "achievements")).toBe(0);
  });
});
