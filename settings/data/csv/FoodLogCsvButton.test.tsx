// @vitest-environment jsdom
import { act, cleanup, fireEvent, render, screen } from "@testing-library/react";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { BridgeError } from "../../../core/platform/commands";
import { setPlatformForTests } from "../../../core/platform";
import { bindRecordsWith } from "../../../core/testing/records";
import { watchToasts, type ToastWatch } from "../../../core/testing/toastWatch";
import { FoodLogCsvButton } from "./FoodLogCsvButton";

const LOG = { "2024-06-03": { meals: [{ id: 1, name: "Fish &amp; Chips", calories: 800, protein: 35, carbs: 70, fat: 40, mealType: "Dinner" }], water: 0, lastWaterLogTime: null } };

let fake: Awaited<ReturnType<typeof bindRecordsWith>>;
let toasts: ToastWatch;

async function start(logData: unknown = LOG) {
  fake = await bindRecordsWith({ logData });
  toasts = watchToasts();
  render(<FoodLogCsvButton />);
}
const button = () => screen.getByRole("button", { name: "Export food log (CSV)" }) as HTMLButtonElement;
const press = () => act(async () => void fireEvent.click(button()));

beforeEach(() => {
  vi.useFakeTimers();
  vi.setSystemTime(new Date(2024, 5, 16, 10, 0));
});
afterEach(() => {
  cleanup();
  toasts?.stop();
  vi.useRealTimers();
  vi.restoreAllMocks();
  setPlatformForTests(null);
});

describe("the food log export button", () => {
  it("saves the log as a dated CSV file and says so once it is written", async () => {
    await start();
    await press();
    expect(fake.state.savedFiles).toHaveLength(1);
    const [file] = fake.state.savedFiles;
    expect([file.suggestedName, file.mimeType]).toEqual(["fenruda_food_log_2024-06-16.csv", "text/csv"]);
    expect(file.text).toContain("\r\n2024-06-03,Dinner,Fish & Chips,,800,35,70,40,,,,\r\n");
    expect(toasts.shown).toEqual([["Food log exported!", "success"]]);
  });

  it("says nothing when the save dialog is cancelled", async () => {
    await start();
    fake.state.cancelSave = true;
    await press();
    expect(fake.state.savedFiles).toEqual([]);
    expect(toasts.shown).toEqual([]);
  });

  it.each([
    ["a host refusal", new BridgeError("refused", "the folder is read-only"), "Export failed: the folder is read-only"],
    ["a plain error", new Error("disk full"), "Export failed: disk full"],
  ])("tells the reason when the file cannot be written: %s", async (_case, failure, message) => {
    await start();
    const logged = vi.spyOn(console, "error").mockImplementation(() => {});
    fake.platform.files.saveText = async () => {
      throw failure;
    };
    await press();
    expect(toasts.shown).toEqual([[message, "error"]]);
    expect(logged).toHaveBeenCalledWith("Failed to export the food log:", failure);
    expect(button().disabled).toBe(false);
  });

  it.each([
    ["an empty log", {}],
    ["days with water but no food", { "2024-06-03": { meals: [], water: 4, lastWaterLogTime: null } }],
  ])("offers no file for %s", async (_case, logData) => {
    await start(logData);
    await press();
    expect(fake.state.savedFiles).toEqual([]);
    expect(toasts.shown).toEqual([["There is no logged food to export.", "info"]]);
  });

  it("opens one save dialog at a time", async () => {
    await start();
    let finish: (saved: boolean) => void = () => {};
    const saveText = vi.fn(() => new Promise<boolean>((resolve) => (finish = resolve)));
    fake.platform.files.saveText = saveText;
    await press();
    expect(button().disabled).toBe(true);
    await press();
    expect(saveText).toHaveBeenCalledTimes(1);
    await act(async () => finish(true));
    expect(button().disabled).toBe(false);
    expect(toasts.shown).toEqual([["Food log exported!", "success"]]);
  });
});
