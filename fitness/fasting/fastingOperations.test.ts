import { afterEach, describe, expect, it } from "vitest";
import type { Outcome } from "../../core/notifications/outcome";
import { setPlatformForTests } from "../../core/platform";
import { rootRecord } from "../../core/store/rootRecords";
import { flushPendingWrites } from "../../core/store/writeScheduler";
import { bindRecordsWith, writesOf } from "../../core/testing/records";
import { completeDueFast, startCustomFast, startPresetFast, stopFast } from "./fastingOperations";

const NOW = new Date("2024-05-02T18:00:00.000Z");
const HOUR = 3_600_000;
const fasting = () => rootRecord("fastingData").get();

afterEach(() => setPlatformForTests(null));

describe("starting a fast", () => {
  it.each<[string, () => Outcome, string, string, number]>([
    ["16:8", () => startPresetFast(8, NOW), "Fasting 16:8 started!", "16:8", 16 * HOUR],
    ["18:6", () => startPresetFast(6, NOW), "Fasting 18:6 started!", "18:6", 18 * HOUR],
    ["20:4", () => startPresetFast(4, NOW), "Fasting 20:4 started!", "20:4", 20 * HOUR],
    ["24 h 0 min", () => startCustomFast("24", "0", NOW), "Custom fast started!", "Custom (24h 0m)", 24 * HOUR],
    ["0 h 1 min", () => startCustomFast("0", "1", NOW), "Custom fast started!", "Custom (0h 1m)", 60_000],
  ])("%s: says so and stores the fast, keeping the count", async (_, start, message, plan, length) => {
    const fake = await bindRecordsWith({ fastingData: { active: false, plan: null, startTime: null, endTime: null, completedFastsCount: 2 } });
    expect(start()).toEqual({ type: "success", message });
    expect(fasting()).toEqual({
      active: true,
      plan,
      startTime: NOW.toISOString(),
      endTime: new Date(NOW.getTime() + length).toISOString(),
      completedFastsCount: 2,
    });
    flushPendingWrites();
    expect(writesOf(fake, "fastingData")).toBe(1);
  });

  it.each([
    ["24", "1"],
    ["0", "0"],
    ["", ""],
    ["2", "-30"],
  ])("%j h %j min is refused and nothing is written", async (hours, minutes) => {
    const fake = await bindRecordsWith();
    const before = fasting();
    expect(startCustomFast(hours, minutes, NOW)).toEqual({
      type: "error",
      message: "Please enter a valid fasting duration (1 minute to 24 hours).",
    });
    expect(fasting()).toBe(before);
    flushPendingWrites();
    expect(writesOf(fake, "fastingData")).toBe(0);
  });
});

describe("ending a fast", () => {
  const endsAt = (end: Date, count?: number) => ({
    fastingData: {
      active: true,
      plan: "16:8",
      startTime: new Date(end.getTime() - 16 * HOUR).toISOString(),
      endTime: end.toISOString(),
      ...(count === undefined ? {} : { completedFastsCount: count }),
    },
  });
  const idle = { active: false, plan: null, startTime: null, endTime: null };

  it("stopping says so and leaves the count", async () => {
    await bindRecordsWith(endsAt(NOW, 4));
    expect(stopFast()).toEqual({ type: "success", message: "Fasting stopped." });
    expect(fasting()).toEqual({ ...idle, completedFastsCount: 4 });
  });

  it("completes only once the end has come, and only once", async () => {
    await bindRecordsWith(endsAt(NOW));
    expect(completeDueFast(NOW.getTime() - 1)).toBeNull();
    expect(fasting().active).toBe(true);
    expect(completeDueFast(NOW.getTime())).toEqual({ type: "success", message: "Fasting complete! Well done." });
    expect(completeDueFast(NOW.getTime() + 1_000)).toBeNull();
    expect(fasting()).toEqual({ ...idle, completedFastsCount: 1 });
  });

  it("two fasts run to their end count 2; a stopped one in between does not count", async () => {
    await bindRecordsWith();
    startPresetFast(4, NOW);
    completeDueFast(NOW.getTime() + 20 * HOUR);
    startPresetFast(8, NOW);
    stopFast();
    startCustomFast("0", "30", NOW);
    completeDueFast(NOW.getTime() + HOUR);
    expect(fasting().completedFastsCount).toBe(2);
  });
});
