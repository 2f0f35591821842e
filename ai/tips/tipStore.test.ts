import { beforeEach, describe, expect, it } from "vitest";
import { bindRecordsWith } from "../../core/dayLog/testRecords";
import { rootRecord } from "../../core/store/rootRecords";
import { FETCH_FAILED, storeTip, storedTip, withTip } from "./tipStore";

describe("storedTip", () => {
  it.each([
    [{ "2024-05-02": { noon: "Drink water" } }, "Drink water"],
    [{ "2024-05-02": { noon: FETCH_FAILED } }, FETCH_FAILED],
    [{ "2024-05-02": { morning: "Walk" } }, undefined],
    [{ "2024-05-01": { noon: "Old" } }, undefined],
    [{ "2024-05-02": "garbled" }, undefined],
    [{ "2024-05-02": { noon: 42 } }, undefined],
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

describe("storeTip", () => {
  beforeEach(async () => {
    await bindRecordsWith({ aiTipData: { "2024-05-02": { noon: "First" } } });
  });

  it("never replaces a slot that already holds a value", () => {
    storeTip("2024-05-02", "noon", FETCH_FAILED);
    storeTip("2024-05-02", "night", "Sleep well");
    expect(rootRecord("aiTipData").get()).toEqual({ "2024-05-02": { noon: "First", night: "Sleep well" } });
  });
});
