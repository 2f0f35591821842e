import { afterEach, describe, expect, it, vi } from "vitest";
import { setPlatformForTests } from "../platform";
import { showToast } from "../notifications/messages";
import { rootRecord } from "../store/rootRecords";
import type { MealEntry } from "../records/foodLog";
import { addMeal, copyYesterday, removeMeal, setWater } from "./mealOperations";
import { bindRecordsWith, writesOf } from "../testing/records";

const entry = (id: number, mealType = "Dinner"): MealEntry => ({ id, name: `e${id}`, calories: 10, protein: 1, carbs: 1, fat: 1, mealType });
const settle = () => new Promise((resolve) => setTimeout(resolve, 0));

afterEach(() => {
  vi.useRealTimers();
  setPlatformForTests(null);
});

describe("day-log operations on the stored records", () => {
  it("an added meal lands in the log and in the plan; removing it takes it from both", async () => {
    const fake = await bindRecordsWith();
    addMeal("2024-05-02", entry(1));
    expect(rootRecord("logData").get()["2024-05-02"].meals).toEqual([entry(1)]);
    expect(rootRecord("mealPlan").get()["2024-05-02"].dinner).toEqual([entry(1)]);
    await settle();
    removeMeal("2024-05-02", 1);
    expect(rootRecord("logData").get()["2024-05-02"]).toEqual({ meals: [], water: 0, lastWaterLogTime: null });
    expect(rootRecord("mealPlan").get()["2024-05-02"]).toEqual({ breakfast: [], lunch: [], dinner: [], snacks: [] });
    await settle();
    expect([writesOf(fake, "logData"), writesOf(fake, "mealPlan")]).toEqual([2, 2]);
  });

  it("an added meal and its toast are one commit that writes only the day it touched", async () => {
    const history = Object.fromEntries(
      ["2024-04-30", "2024-05-01"].map((day) => [day, { meals: [entry(2)], water: 1, lastWaterLogTime: null }]),
    );
    const fake = await bindRecordsWith({ logData: history });
    addMeal("2024-05-02", entry(1));
    showToast("e1 added!", "success");
    await settle();
    expect(fake.state.commits).toHaveLength(1);
    expect(Object.keys(fake.state.commits[0].set).sort()).toEqual(["logData/2024-05-02", "mealPlan/2024-05-02", "notifications"]);
  });

  it("removing an entry the plan no longer holds writes only the log", async () => {
    const fake = await bindRecordsWith({
      logData: { "2024-05-02": { meals: [entry(1)], water: 0, lastWaterLogTime: null } },
      mealPlan: { "2024-05-02": { breakfast: [], lunch: [], dinner: [], snacks: [] } },
    });
    removeMeal("2024-05-02", 1);
    await settle();
    expect([writesOf(fake, "logData"), writesOf(fake, "mealPlan")]).toEqual([1, 0]);
  });

  it("copies yesterday into the log only, and writes nothing when there is nothing to copy", async () => {
    const fake = await bindRecordsWith({
      logData: { "2024-03-31": { meals: [entry(1), entry(2), entry(3)], water: 4, lastWaterLogTime: null } },
    });
    expect(copyYesterday("2024-04-01")).toEqual({ type: "success", message: "3 meals copied from yesterday!" });
    const copies = rootRecord("logData").get()["2024-04-01"].meals!;
    expect(copies.map((m) => m.name)).toEqual(["e1", "e2", "e3"]);
    expect(new Set([1, 2, 3, ...copies.map((m) => m.id)]).size).toBe(6);
    expect(rootRecord("mealPlan").get()).toEqual({});
    expect(copyYesterday("2024-03-31")).toEqual({ type: "error", message: "No meals to copy from yesterday." });
    await settle();
    expect([writesOf(fake, "logData"), writesOf(fake, "mealPlan")]).toEqual([1, 0]);
  });

  it("sets the water count with the time of the change", async () => {
    await bindRecordsWith();
    vi.useFakeTimers({ toFake: ["Date"] });
    vi.setSystemTime(new Date("2024-05-02T10:15:00.250Z"));
    setWater("2024-05-02", 0);
    expect(rootRecord("logData").get()["2024-05-02"]).toEqual({ meals: [], water: 0, lastWaterLogTime: "2024-05-02T10:15:00.250Z" });
  });
});
