import { beforeEach, describe, expect, it } from "vitest";
import { bindRecordsWith, writesOf } from "../../core/testing/records";
import type { AiTipData } from "../../core/records/ai";
import { rootRecord } from "../../core/store/rootRecords";
import { flushPendingWrites } from "../../core/store/writeScheduler";
import { storeTip } from "./tipOperations";
import { FETCH_FAILED, storedTip, withFirstTip, withTip } from "./tipStore";

describe("storedTip", () => {
  it.each<[AiTipData, string | undefined]>([
    [{ "2024-05-02": { noon: "Drink water" } }, "Drink water"],
    [{ "2024-05-02": { noon: FETCH_FAILED } }, FETCH_FAILED],
    [{ "2024-05-02": { morning: "Walk" } }, undefined],
    [{ "2024-05-01": { noon: "Old" } }, undefined],
    [{}, undefined],
  ])("reads %j as %s", (tipData, expected) => {
    expect(storedTip(tipData, "2024-05-02", "noon")).toBe(expected);
  });
});

describe("withTip", () => {
  it("adds the slot beside the day's others and drops days more than 30 days old", () => {
    const before = {
      "2024-04-01": { night: "too old" },
      "2024-04-02": { night: "kept: exactly 30 days back" },
      "2024-05-02": { morning: "Walk" },
      notADay: { x: "left alone" },
    };
    expect(withTip(before, "2024-05-02", "noon", "Drink water")).toEqual({
      "2024-04-02": { night: "kept: exactly 30 days back" },
      "2024-05-02": { morning: "Walk", noon: "Drink water" },
      notADay: { x: "left alone" },
    });
  });
});

describe("withFirstTip", () => {
  it.each<[string, AiTipData, AiTipData]>([
    ["fills an empty slot", { "2024-05-02": { noon: "First" } }, { "2024-05-02": { noon: "First", night: "Sleep well" } }],
    ["starts a day", {}, { "2024-05-02": { night: "Sleep well" } }],
    ["keeps a slot that holds a marker", { "2024-05-02": { night: FETCH_FAILED } }, { "2024-05-02": { night: FETCH_FAILED } }],
  ])("%s", (_label, before, after) => {
    expect(withFirstTip(before, "2024-05-02", "night", "Sleep well")).toEqual(after);
  });

  it("returns the record itself when the slot is taken, so nothing is written", () => {
    const before = { "2024-05-02": { night: "Earlier" } };
    expect(withFirstTip(before, "2024-05-02", "night", "Later")).toBe(before);
  });
});

describe("storeTip", () => {
  let fake: Awaited<ReturnType<typeof bindRecordsWith>>;
  beforeEach(async () => {
    fake = await bindRecordsWith({ aiTipData: { "2024-05-02": { noon: "First" } } });
  });

  it("never replaces a slot that already holds a value, and writes only what changed", () => {
    storeTip("2024-05-02", "noon", FETCH_FAILED);
    flushPendingWrites();
    expect(writesOf(fake, "aiTipData")).toBe(0);
    storeTip("2024-05-02", "night", "Sleep well");
    flushPendingWrites();
    expect(rootRecord("aiTipData").get()).toEqual({ "2024-05-02": { noon: "First", night: "Sleep well" } });
    expect(writesOf(fake, "aiTipData")).toBe(1);
  });
});
