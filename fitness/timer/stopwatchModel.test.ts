import { describe, expect, it } from "vitest";
import { initialStopwatch, lapStopwatch, resetStopwatch, sampleStopwatch, startStopwatch, stopStopwatch, type StopwatchState } from "./stopwatchModel";
import { formatStopwatchTime } from "./timeFormat";

// The clock starts far from zero so a reading that forgets the base shows up.
const T0 = 1_234_567;
const shownLaps = (state: StopwatchState) => state.laps.map((lap) => formatStopwatchTime(lap.time));

describe("stopwatch", () => {
  it("laps at 5 s and 12 s read 00:07.00 above 00:05.00, to the hundredth of the press", () => {
    let state = startStopwatch(initialStopwatch, T0);
    state = lapStopwatch(state, T0 + 5_003, 1);
    state = lapStopwatch(state, T0 + 12_001, 2);
    expect(shownLaps(state)).toEqual(["00:06.99", "00:05.00"]);
    expect(state.laps.map((lap) => lap.id)).toEqual([2, 1]);

    let exact = startStopwatch(initialStopwatch, T0);
    exact = lapStopwatch(exact, T0 + 5_000, 1);
    exact = lapStopwatch(exact, T0 + 12_000, 2);
    expect(shownLaps(exact)).toEqual(["00:07.00", "00:05.00"]);
    expect(exact.lapMark).toBe(12_000);
  });

  it("reads the clock, whatever the spacing of the samples", () => {
    const started = startStopwatch(initialStopwatch, T0);
    for (const after of [10, 11, 250, 4_000, 3_600_000]) expect(sampleStopwatch(started, T0 + after).elapsed).toBe(after);
  });

  it("Stop keeps the time and a later Start continues from it", () => {
    let state = startStopwatch(initialStopwatch, T0);
    state = stopStopwatch(state, T0 + 3_000);
    expect(state).toMatchObject({ elapsed: 3_000, running: false });
    // Time passing while stopped is not counted.
    expect(sampleStopwatch(state, T0 + 60_000).elapsed).toBe(3_000);
    state = startStopwatch(state, T0 + 60_000);
    expect(sampleStopwatch(state, T0 + 62_000).elapsed).toBe(5_000);
    // A lap after the pause measures running time only.
    state = lapStopwatch(state, T0 + 62_000, 1);
    expect(shownLaps(state)).toEqual(["00:05.00"]);
  });

  it("a second Start while running does not move the base", () => {
    const state = startStopwatch(initialStopwatch, T0);
    expect(sampleStopwatch(startStopwatch(state, T0 + 4_000), T0 + 5_000).elapsed).toBe(5_000);
  });

  it("Lap does nothing while stopped", () => {
    const stopped = stopStopwatch(startStopwatch(initialStopwatch, T0), T0 + 2_000);
    expect(lapStopwatch(stopped, T0 + 3_000, 1)).toBe(stopped);
  });

  it("Reset clears time, laps and the lap mark; the next first lap counts from zero", () => {
    expect(resetStopwatch()).toEqual({ elapsed: 0, running: false, base: 0, laps: [], lapMark: 0 });
    const again = lapStopwatch(startStopwatch(resetStopwatch(), T0 + 10_000), T0 + 11_000, 2);
    expect(shownLaps(again)).toEqual(["00:01.00"]);
  });

  it("shows an hour and a half as 90 minutes", () => {
    const state = sampleStopwatch(startStopwatch(initialStopwatch, T0), T0 + 90 * 60_000);
    expect(formatStopwatchTime(state.elapsed)).toBe("90:00.00");
  });
});
