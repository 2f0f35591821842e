// @vitest-environment jsdom
import { act, cleanup, fireEvent, render, screen, within } from "@testing-library/react";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { TimerDialog } from "./TimerDialog";

// Fake timers move performance.now() too, so every second here is simulated.
const pass = (ms: number) => act(() => vi.advanceTimersByTime(ms));
const click = (name: string) => fireEvent.click(screen.getByRole("button", { name }));
const button = (name: string) => screen.getByRole<HTMLButtonElement>("button", { name });
const clock = (name: string) => screen.getByRole("timer", { name }).textContent;
const lapRows = () => within(screen.getByRole("list", { name: "Laps" })).getAllByRole("listitem").map((row) => row.textContent);
const openTab = (name: string) => fireEvent.click(screen.getByRole("tab", { name }));
const type = (label: string, text: string) => fireEvent.change(screen.getByRole("textbox", { name: label }), { target: { value: text } });
const panel = () => screen.getByRole("tabpanel");
const setTitles = () =>
  within(screen.getByRole("list", { name: "Sets" }))
    .queryAllByRole("listitem")
    .map((row) => row.querySelector("[aria-expanded]")?.textContent);

const renderDialog = (onClose = () => {}) => render(<TimerDialog isOpen onClose={onClose} />);

describe("TimerDialog", () => {
  beforeEach(() => vi.useFakeTimers());
  afterEach(() => {
    cleanup();
    vi.useRealTimers();
  });

  describe("stopwatch", () => {
    it("laps at 5 s and 12 s list lap 2 (00:07.00) above lap 1 (00:05.00)", () => {
      renderDialog();
      expect(screen.getByRole("tab", { name: "Stopwatch" }).getAttribute("aria-selected")).toBe("true");
      expect(button("Lap").disabled).toBe(true);
      click("Start");
      pass(5_000);
      click("Lap");
      pass(7_000);
      click("Lap");
      expect(clock("Stopwatch time")).toBe("00:12.00");
      expect(lapRows()).toEqual(["Lap 200:07.00", "Lap 100:05.00"]);
    });

    it("Stop holds the time, Start continues it, Reset clears time and laps", () => {
      renderDialog();
      click("Start");
      pass(3_000);
      click("Lap");
      click("Stop");
      expect(button("Lap").disabled).toBe(true);
      pass(60_000);
      expect(clock("Stopwatch time")).toBe("00:03.00");
      click("Start");
      pass(1_500);
      expect(clock("Stopwatch time")).toBe("00:04.50");
      click("Reset");
      expect(clock("Stopwatch time")).toBe("00:00.00");
      expect(screen.queryByRole("list", { name: "Laps" })).toBeNull();
    });

    it("ticks every 10 ms only while running", () => {
      renderDialog();
      expect(vi.getTimerCount()).toBe(0);
      click("Start");
      pass(35);
      expect(clock("Stopwatch time")).toBe("00:00.03");
      expect(vi.getTimerCount()).toBe(1);
      click("Stop");
      expect(vi.getTimerCount()).toBe(0);
    });
  });

  describe("interval timer", () => {
    it("runs the initial set to Finished! at 110 s; Restart returns to Ready without starting", () => {
      renderDialog();
      openTab("Interval Timer");
      expect(within(panel()).getByText("Ready")).toBeTruthy();
      expect(clock("Time left")).toBe("00:20");
      expect(within(panel()).getByText("Total Time: 01:50")).toBeTruthy();

      click("Start");
      expect(within(panel()).getByText("Work - Set 1, Rep 1")).toBeTruthy();
      pass(19_000);
      expect(clock("Time left")).toBe("00:01");
      pass(1_000);
      expect(within(panel()).getByText("Rest - Set 1, Rep 1")).toBeTruthy();
      expect(clock("Time left")).toBe("00:10");
      pass(10_000);
      expect(within(panel()).getByText("Work - Set 1, Rep 2")).toBeTruthy();
      pass(79_999);
      expect(clock("Time left")).toBe("00:01");
      pass(1);
      expect(within(panel()).getByText("Finished!")).toBeTruthy();
      expect(clock("Time left")).toBe("00:00");
      expect(vi.getTimerCount()).toBe(0);

      click("Restart");
      pass(5_000);
      expect(within(panel()).getByText("Ready")).toBeTruthy();
      expect(clock("Time left")).toBe("00:20");
      expect(button("Start").disabled).toBe(false);
    });

    it("pausing in a rest keeps the time shown, and Start resumes it", () => {
      renderDialog();
      openTab("Interval Timer");
      click("Start");
      pass(23_400);
      click("Pause");
      expect(within(panel()).getByText("Rest - Set 1, Rep 1")).toBeTruthy();
      expect(clock("Time left")).toBe("00:07");
      pass(120_000);
      expect(clock("Time left")).toBe("00:07");
      click("Start");
      pass(1_000);
      expect(clock("Time left")).toBe("00:06");
      pass(6_000);
      expect(within(panel()).getByText("Work - Set 1, Rep 2")).toBeTruthy();
    });

    it("adds a set from the fields, ignores 0 reps or 0 seconds, and shows its progress", () => {
      renderDialog();
      openTab("Interval Timer");
      for (const [reps, seconds] of [["0", "20"], ["4", "0"], ["", "20"], ["2.5", "20"]]) {
        type("Reps", reps);
        type("Seconds", seconds);
        click("Add set");
      }
      expect(setTitles()).toEqual(["Set 1: 4 x 20s"]);

      type("Reps", "2");
      type("Seconds", "5");
      click("Add set");
      expect(setTitles()).toEqual(["Set 1: 4 x 20s", "Set 2: 2 x 5s"]);
      expect(within(panel()).getByText("Total Time: 02:20")).toBeTruthy();

      click("Set 1: 4 x 20s");
      expect(within(panel()).getByText("Reps: 0 / 4")).toBeTruthy();
      click("Start");
      pass(20_000);
      expect(within(panel()).getByText("Reps: 1 / 4")).toBeTruthy();
      expect(screen.getByRole("progressbar", { name: "Set 1: 4 x 20s progress" }).getAttribute("aria-valuenow")).toBe("1");
      pass(95_000);
      expect(within(panel()).getByText("Rest - Set 2, Rep 1")).toBeTruthy();
      click("Set 1: 4 x 20s");
      expect(within(panel()).queryByText(/^Reps:/)).toBeNull();
    });

    it("removing every set leaves Start unusable, 00:00 and a total of 00:00", () => {
      renderDialog();
      openTab("Interval Timer");
      click("Start");
      pass(4_000);
      click("Remove set 1");
      expect(within(panel()).getByText("Ready")).toBeTruthy();
      expect(clock("Time left")).toBe("00:00");
      expect(within(panel()).getByText("Total Time: 00:00")).toBeTruthy();
      expect(button("Start").disabled).toBe(true);
      expect(vi.getTimerCount()).toBe(0);
    });

    it("removing the running set moves on to the next set's first work period", () => {
      renderDialog();
      openTab("Interval Timer");
      type("Reps", "1");
      type("Seconds", "8");
      click("Add set");
      click("Start");
      pass(25_000);
      click("Remove set 1");
      expect(within(panel()).getByText("Work - Set 1, Rep 1")).toBeTruthy();
      expect(clock("Time left")).toBe("00:08");
      pass(8_000);
      expect(within(panel()).getByText("Finished!")).toBeTruthy();
    });

    it("catches up when the window is shown again after its timers were held back", () => {
      renderDialog();
      openTab("Interval Timer");
      click("Start");
      // A hidden window's timers do not fire; the clock moves on regardless.
      vi.clearAllTimers();
      pass(35_000);
      expect(within(panel()).getByText("Work - Set 1, Rep 1")).toBeTruthy();
      act(() => document.dispatchEvent(new Event("visibilitychange")));
      expect(within(panel()).getByText("Work - Set 1, Rep 2")).toBeTruthy();
      expect(clock("Time left")).toBe("00:15");
      pass(1_000);
      expect(clock("Time left")).toBe("00:14");
    });

    it("the Close button closes the window", () => {
      const onClose = vi.fn();
      renderDialog(onClose);
      openTab("Interval Timer");
      fireEvent.click(within(panel()).getByRole("button", { name: "Close" }));
      expect(onClose).toHaveBeenCalledTimes(1);
    });
  });

  describe("what lasts", () => {
    it("switching tabs starts each tool afresh", () => {
      renderDialog();
      click("Start");
      pass(2_000);
      openTab("Interval Timer");
      click("Start");
      pass(3_000);
      openTab("Stopwatch");
      expect(clock("Stopwatch time")).toBe("00:00.00");
      expect(vi.getTimerCount()).toBe(0);
      openTab("Interval Timer");
      expect(within(panel()).getByText("Ready")).toBeTruthy();
      expect(clock("Time left")).toBe("00:20");
    });

    it("closing discards the tool's state but keeps the chosen tab", () => {
      const { rerender } = renderDialog();
      openTab("Interval Timer");
      click("Start");
      pass(3_000);
      rerender(<TimerDialog isOpen={false} onClose={() => {}} />);
      expect(screen.queryByRole("dialog")).toBeNull();
      expect(vi.getTimerCount()).toBe(0);
      rerender(<TimerDialog isOpen onClose={() => {}} />);
      expect(screen.getByRole("tab", { name: "Interval Timer" }).getAttribute("aria-selected")).toBe("true");
      expect(within(panel()).getByText("Ready")).toBeTruthy();
      expect(clock("Time left")).toBe("00:20");
    });
  });
});
