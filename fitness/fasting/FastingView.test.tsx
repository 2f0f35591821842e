// @vitest-environment jsdom
import { act, cleanup, fireEvent, render, screen } from "@testing-library/react";
import { Profiler } from "react";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { setPlatformForTests } from "../../core/platform";
import { rootRecord } from "../../core/store/rootRecords";
import { bindRecordsWith } from "../../core/testing/records";
import { watchToasts, type ToastWatch } from "../../core/testing/toastWatch";
import { FastingView } from "./FastingView";

const HOUR = 3_600_000;
const EIGHT_PM = new Date(2024, 4, 2, 20, 0, 0);
const IDLE = { active: false, plan: null, startTime: null, endTime: null };
const noop = () => {};
let toasts: ToastWatch;

// Timers set by the view itself (the store may have one of its own waiting).
let viewTimers = () => 0;

// `onRender` counts the view's renders.
async function open(fastingData: unknown = IDLE, onRender: () => void = noop) {
  await bindRecordsWith({ fastingData });
  const before = vi.getTimerCount();
  viewTimers = () => vi.getTimerCount() - before;
  render(
    <Profiler id="fasting" onRender={onRender}>
      <FastingView viewKey="fasting" currentDate="2024-05-02" setView={noop} setCurrentDate={noop} workoutDuration="30" setWorkoutDuration={noop} />
    </Profiler>,
  );
}

const fasting = () => rootRecord("fastingData").get();
const click = (name: string) => fireEvent.click(screen.getByRole("button", { name }));
const field = (name: string) => screen.getByRole<HTMLInputElement>("textbox", { name });
const type = (name: string, text: string) => fireEvent.change(field(name), { target: { value: text } });
const clock = () => screen.getByRole("timer", { name: "Time left" }).textContent;
const bar = () => Number(screen.getByRole("progressbar", { name: "Fast progress" }).getAttribute("aria-valuenow"));
const heading = () => screen.getByRole("heading", { level: 3 }).textContent;
const advance = (ms: number) => act(() => vi.advanceTimersByTime(ms));

beforeEach(() => {
  vi.useFakeTimers();
  vi.setSystemTime(EIGHT_PM);
  toasts = watchToasts();
});
afterEach(() => {
  cleanup();
  toasts.stop();
  vi.useRealTimers();
  setPlatformForTests(null);
});

describe("with no fast running", () => {
  it("offers the three presets and a custom fast of 16 h 0 min", async () => {
    await open();
    expect(heading()).toBe("Start a New Fast");
    for (const name of ["16:8 Fast", "18:6 Fast", "20:4 Fast", "Start"]) expect(screen.getByRole("button", { name })).toBeTruthy();
    expect(screen.getByText("Or, Create a Custom Fast")).toBeTruthy();
    expect([field("Hours").value, field("Hours").placeholder, field("Minutes").value, field("Minutes").placeholder]).toEqual(["16", "HH", "0", "MM"]);
    expect(screen.queryByRole("button", { name: "Stop Fast" })).toBeNull();
    // Nothing ticks while no fast is shown.
    expect(viewTimers()).toBe(0);
  });

  it("16:8 started at 20:00 runs to 12:00 tomorrow, counting down each second", async () => {
    await open();
    click("16:8 Fast");
    expect(toasts.last()).toEqual(["Fasting 16:8 started!", "success"]);
    expect(heading()).toBe("Fasting: 16:8");
    expect(clock()).toBe("16:00:00");
    expect(bar()).toBe(0);
    const noon = new Date(2024, 4, 3, 12, 0, 0);
    expect(fasting()).toEqual({ active: true, plan: "16:8", startTime: EIGHT_PM.toISOString(), endTime: noon.toISOString() });
    expect(screen.getByText(`Ends at: ${noon.toLocaleTimeString()}`)).toBeTruthy();
    advance(1_000);
    expect(clock()).toBe("15:59:59");
    advance(4 * HOUR - 1_000);
    expect([clock(), bar()]).toEqual(["12:00:00", 25]);
  });

  it.each([
    ["24", "0", "Custom (24h 0m)", "24:00:00"],
    ["0", "1", "Custom (0h 1m)", "00:01:00"],
    ["", "90x", null, null],
    ["24", "1", null, null],
    ["0", "0", null, null],
    ["", "", null, null],
    ["2", "-30", null, null],
  ])("custom %j h %j min", async (hours, minutes, plan, shown) => {
    await open();
    type("Hours", hours);
    type("Minutes", minutes);
    click("Start");
    if (plan === null) {
      expect(toasts.last()).toEqual(["Please enter a valid fasting duration (1 minute to 24 hours).", "error"]);
      expect(fasting()).toEqual(IDLE);
      // What was typed stays for correcting.
      expect([field("Hours").value, field("Minutes").value]).toEqual([hours, minutes]);
    } else {
      expect(toasts.last()).toEqual(["Custom fast started!", "success"]);
      expect([heading(), clock()]).toEqual([`Fasting: ${plan}`, shown]);
    }
  });

  it("starts a custom fast with the Enter key", async () => {
    await open();
    type("Hours", "1");
    fireEvent.submit(field("Minutes").closest("form")!);
    expect(fasting().plan).toBe("Custom (1h 0m)");
  });
});

describe("with a fast running", () => {
  const running = (startTime: Date, endTime: Date, count?: number) => ({
    active: true,
    plan: "18:6",
    startTime: startTime.toISOString(),
    endTime: endTime.toISOString(),
    ...(count === undefined ? {} : { completedFastsCount: count }),
  });

  it("counts down each second and moves the bar without rendering again", async () => {
    const onRender = vi.fn();
    await open(running(EIGHT_PM, new Date(EIGHT_PM.getTime() + 1_000_000)), onRender);
    const renders = onRender.mock.calls.length;
    expect([clock(), bar()]).toEqual(["00:16:40", 0]);
    advance(3_000);
    expect([clock(), bar()]).toEqual(["00:16:37", 0.3]);
    expect(onRender).toHaveBeenCalledTimes(renders);
  });

  it("stopping says so, shows the start card again and leaves the count", async () => {
    await open(running(new Date(EIGHT_PM.getTime() - HOUR), new Date(EIGHT_PM.getTime() + 17 * HOUR), 3));
    expect(viewTimers()).toBe(1);
    click("Stop Fast");
    expect(toasts.last()).toEqual(["Fasting stopped.", "success"]);
    expect(fasting()).toEqual({ ...IDLE, completedFastsCount: 3 });
    expect(heading()).toBe("Start a New Fast");
  });

  it("shows 00:00:00 and a full bar once the end has passed", async () => {
    await open(running(new Date(EIGHT_PM.getTime() - 20 * HOUR), new Date(EIGHT_PM.getTime() - 2 * HOUR)));
    expect([clock(), bar()]).toEqual(["00:00:00", 100]);
  });

  it("shows dashes for moments that cannot be read, and can still be stopped", async () => {
    await open({ active: true, plan: "16:8", startTime: "yesterday", endTime: "today" });
    expect([clock(), bar()]).toEqual(["--:--:--", 0]);
    expect(screen.getByText("Ends at: —")).toBeTruthy();
    click("Stop Fast");
    expect(fasting()).toEqual(IDLE);
  });
});
