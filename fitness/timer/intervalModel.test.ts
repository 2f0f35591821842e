import { describe, expect, it } from "vitest";
import {
  addSet,
  advanceInterval,
  initialIntervalState,
  mainActionOf,
  nextChangeAt,
  pressMainAction,
  removeSet,
  resetInterval,
  statusLine,
  totalSeconds,
  type IntervalState,
} from "./intervalModel";
import { formatClockSeconds } from "./timeFormat";

// The clock starts far from zero so a reading that forgets where a phase began shows up.
const T0 = 7_777;
const at = (second: number) => T0 + second * 1000;
const shown = (state: IntervalState) => `${statusLine(state)} ${formatClockSeconds(state.remaining)}`;
const completed = (state: IntervalState) => state.sets.map((set) => set.completedReps);
const countdown = (from: number) => Array.from({ length: from }, (_, i) => from - i);

function withSets(sets: ReadonlyArray<[reps: number, duration: number]>): IntervalState {
  return {
    ...initialIntervalState(),
    sets: sets.map(([reps, duration], i) => ({ id: i + 1, reps, duration, completedReps: 0 })),
    remaining: sets[0]?.[1] ?? 0,
  };
}

// One sample a second, `lateMs` after each whole second, as the tick takes them; what is
// seen is grouped into runs of one status line.
function watch(start: IntervalState, fromSecond: number, toSecond: number, lateMs = 0) {
  let state = start;
  const runs: Array<[string, number[]]> = [];
  for (let second = fromSecond; second <= toSecond; second++) {
    state = advanceInterval(state, at(second) + lateMs);
    const status = statusLine(state);
    const last = runs.at(-1);
    if (last?.[0] === status) last[1].push(state.remaining);
    else runs.push([status, [state.remaining]]);
  }
  return { state, runs };
}

const startedAt = (state: IntervalState, second: number) => pressMainAction(state, at(second));

const INITIAL_SET_RUN: Array<[string, number[]]> = [
  ["Work - Set 1, Rep 1", countdown(20)],
  ["Rest - Set 1, Rep 1", countdown(10)],
  ["Work - Set 1, Rep 2", countdown(20)],
  ["Rest - Set 1, Rep 2", countdown(10)],
  ["Work - Set 1, Rep 3", countdown(20)],
  ["Rest - Set 1, Rep 3", countdown(10)],
  ["Work - Set 1, Rep 4", countdown(20)],
];

describe("a run of the interval timer", () => {
  it("starts Ready with the first set's seconds and a total of 01:50", () => {
    const state = initialIntervalState();
    expect(shown(state)).toBe("Ready 00:20");
    expect(formatClockSeconds(totalSeconds(state.sets))).toBe("01:50");
    expect(mainActionOf(state)).toEqual({ label: "Start", disabled: false });
  });

  it.each([0, 1, 500, 999])("the initial set counts each phase down to 1 and finishes at 110 s (samples %d ms late)", (lateMs) => {
    const { state, runs } = watch(startedAt(initialIntervalState(), 0), 0, 110, lateMs);
    expect(runs).toEqual([...INITIAL_SET_RUN, ["Finished!", [0]]]);
    expect(state).toMatchObject({ phase: "finished", running: false, phaseEndsAt: undefined });
    expect(completed(state)).toEqual([4]);
    expect(mainActionOf(state)).toEqual({ label: "Restart", disabled: false });
  });

  it("with two sets, the rest after set 1 already names set 2, rep 1", () => {
    const { runs } = watch(startedAt(withSets([[4, 20], [2, 5]]), 0), 0, 140);
    expect(runs.slice(INITIAL_SET_RUN.length)).toEqual([
      ["Rest - Set 2, Rep 1", countdown(10)],
      ["Work - Set 2, Rep 1", countdown(5)],
      ["Rest - Set 2, Rep 1", countdown(10)],
      ["Work - Set 2, Rep 2", countdown(5)],
      ["Finished!", [0]],
    ]);
  });

  it.each<[string, Array<[number, number]>, number]>([
    ["the initial set", [[4, 20]], 110],
    ["two sets", [[4, 20], [2, 5]], 140],
    ["one single rep", [[1, 30]], 30],
    ["two single reps", [[1, 30], [1, 30]], 70],
    ["one-second reps", [[3, 1]], 23],
  ])("the total time of %s is the moment it finishes", (_, sets, total) => {
    const state = withSets(sets);
    expect(totalSeconds(state.sets)).toBe(total);
    const { runs } = watch(startedAt(state, 0), 0, total);
    expect(runs.at(-1)).toEqual(["Finished!", [0]]);
    expect(runs.slice(0, -1).flatMap(([, seconds]) => seconds)).toHaveLength(total);
  });

  it("has a total of 0 without sets", () => {
    expect(totalSeconds([])).toBe(0);
  });
});

describe("a late tick", () => {
  it.each<[number, string, number[]]>([
    [29.5, "Rest - Set 1, Rep 1 00:01", [1]],
    [30, "Work - Set 1, Rep 2 00:20", [1]],
    [35, "Work - Set 1, Rep 2 00:15", [1]],
    [95, "Work - Set 1, Rep 4 00:15", [3]],
    [110, "Finished! 00:00", [4]],
    [10_000, "Finished! 00:00", [4]],
  ])("arriving first at %d s shows the phase a second-by-second run would", (second, seen, done) => {
    const started = startedAt(initialIntervalState(), 0);
    const jumped = advanceInterval(started, at(second));
    expect(shown(jumped)).toBe(seen);
    expect(completed(jumped)).toEqual(done);
    const stepped = advanceInterval(watch(started, 0, Math.min(Math.floor(second), 120)).state, at(second));
    expect(jumped).toEqual(stepped);
  });

  it("leaves the state untouched when nothing shown has changed", () => {
    const started = startedAt(initialIntervalState(), 0);
    expect(advanceInterval(started, at(0.7))).toBe(started);
    const paused = pressMainAction(started, at(3));
    expect(advanceInterval(paused, at(600))).toBe(paused);
  });
});

describe("nextChangeAt", () => {
  it.each([
    [0, 1_000],
    [500, 1_000],
    [999.5, 1_000],
    [1_000, 2_000],
    [9_500, 10_000],
  ])("for a phase ending at 10 s, sampled at %d ms, is %d ms", (now, change) => {
    expect(nextChangeAt(10_000, now)).toBe(change);
  });
});

describe("the Start / Pause / Restart button and Reset", () => {
  it.each<[string, () => IntervalState, { label: string; disabled: boolean }]>([
    ["Ready with sets", () => initialIntervalState(), { label: "Start", disabled: false }],
    ["Ready without sets", () => withSets([]), { label: "Start", disabled: true }],
    ["running", () => startedAt(initialIntervalState(), 0), { label: "Pause", disabled: false }],
    ["paused", () => pressMainAction(startedAt(initialIntervalState(), 0), at(4)), { label: "Start", disabled: false }],
  ])("%s shows %j", (_, state, button) => {
    expect(mainActionOf(state())).toEqual(button);
  });

  it("a pause during a rest resumes that rest from the second shown", () => {
    const inRest = advanceInterval(startedAt(initialIntervalState(), 0), at(23.4));
    expect(shown(inRest)).toBe("Rest - Set 1, Rep 1 00:07");
    const paused = pressMainAction(inRest, at(23.4));
    expect(paused).toMatchObject({ phase: "rest", running: false, remaining: 7 });
    const resumed = pressMainAction(advanceInterval(paused, at(500)), at(500));
    expect(watch(resumed, 500, 507).runs).toEqual([
      ["Rest - Set 1, Rep 1", countdown(7)],
      ["Work - Set 1, Rep 2", [20]],
    ]);
  });

  it("a pause pressed just after a phase ended pauses the phase that is running now", () => {
    const paused = pressMainAction(startedAt(initialIntervalState(), 0), at(20.2));
    expect(shown(paused)).toBe("Rest - Set 1, Rep 1 00:10");
    expect(paused.running).toBe(false);
  });

  it("Restart after finishing returns to Ready without starting", () => {
    const done = advanceInterval(startedAt(initialIntervalState(), 0), at(110));
    const ready = pressMainAction(done, at(111));
    expect(ready).toMatchObject({ phase: "idle", running: false, remaining: 20, phaseEndsAt: undefined });
    expect(completed(ready)).toEqual([0]);
    expect(advanceInterval(ready, at(200))).toBe(ready);
    expect(shown(advanceInterval(pressMainAction(ready, at(200)), at(201)))).toBe("Work - Set 1, Rep 1 00:19");
  });

  it.each([0, 25, 127.5, 200])("Reset at %d s returns to Ready with nothing completed", (second) => {
    const state = advanceInterval(startedAt(withSets([[4, 20], [2, 5], [1, 8]]), 0), at(second));
    const reset = resetInterval(state);
    expect(reset).toMatchObject({ phase: "idle", running: false, currentRep: 1, remaining: 20, phaseEndsAt: undefined });
    expect(completed(reset)).toEqual([0, 0, 0]);
    expect(shown(reset)).toBe("Ready 00:20");
  });
});

describe("adding a set", () => {
  it.each([
    { reps: 0, duration: 20 },
    { reps: 4, duration: 0 },
    { reps: 0, duration: 0 },
    { reps: -2, duration: 20 },
    { reps: Number.NaN, duration: 20 },
  ])("does nothing for %j, idle or running", (draft) => {
    for (const state of [initialIntervalState(), startedAt(initialIntervalState(), 0)]) {
      expect(addSet(state, draft, 99, at(5))).toBe(state);
    }
  });

  it("appends the set; Ready shows its seconds only when it is the first", () => {
    const added = addSet(initialIntervalState(), { reps: 2, duration: 45 }, 1_700_000_000_000, at(0));
    expect(added.sets.at(-1)).toEqual({ id: 1_700_000_000_000, reps: 2, duration: 45, completedReps: 0 });
    expect(shown(added)).toBe("Ready 00:20");
    const first = addSet(withSets([]), { reps: 2, duration: 45 }, 5, at(0));
    expect(shown(first)).toBe("Ready 00:45");
    expect(formatClockSeconds(totalSeconds(first.sets))).toBe("01:40");
  });

  it("keeps ids unique when two sets are added within one millisecond", () => {
    const once = addSet(initialIntervalState(), { reps: 1, duration: 5 }, 500, at(0));
    const twice = addSet(once, { reps: 1, duration: 5 }, 500, at(0));
    expect(new Set(twice.sets.map((set) => set.id)).size).toBe(3);
  });

  it("while running, gives the second shown a full second again", () => {
    const running = advanceInterval(startedAt(initialIntervalState(), 0), at(5.6));
    expect(shown(running)).toBe("Work - Set 1, Rep 1 00:15");
    const added = addSet(running, { reps: 1, duration: 5 }, 2, at(5.6));
    expect(shown(advanceInterval(added, at(6.5)))).toBe("Work - Set 1, Rep 1 00:15");
    expect(shown(advanceInterval(added, at(6.6)))).toBe("Work - Set 1, Rep 1 00:14");
  });
});

describe("removing a set", () => {
  it.each<[string, () => IntervalState]>([
    ["while Ready", () => initialIntervalState()],
    ["while running", () => advanceInterval(startedAt(initialIntervalState(), 0), at(25))],
    ["while paused", () => pressMainAction(startedAt(initialIntervalState(), 0), at(25))],
    ["after finishing", () => advanceInterval(startedAt(initialIntervalState(), 0), at(120))],
  ])("the last one %s resets to Ready at 00:00 with Start unusable and total 00:00", (_, state) => {
    const empty = removeSet(state(), 1, at(30));
    expect(empty).toMatchObject({ sets: [], phase: "idle", running: false, remaining: 0, phaseEndsAt: undefined });
    expect(shown(empty)).toBe("Ready 00:00");
    expect(formatClockSeconds(totalSeconds(empty.sets))).toBe("00:00");
    expect(mainActionOf(empty)).toEqual({ label: "Start", disabled: true });
    expect(pressMainAction(empty, at(31))).toBe(empty);
  });

  it("while Ready, the clock shows what Start would run", () => {
    const state = removeSet(withSets([[4, 20], [2, 45]]), 1, at(0));
    expect(shown(state)).toBe("Ready 00:45");
  });

  // Sets 1: 4 x 20 s (0-110 s), 2: 2 x 5 s (120-140 s), 3: 1 x 8 s (150-158 s), rests of 10 s.
  const threeSets = () => withSets([[4, 20], [2, 5], [1, 8]]);

  it.each<{ name: string; second: number; pause?: boolean; remove: number; seen: string; done: number[]; later?: [number, string] }>([
    {
      name: "a set before the running one keeps the run on its set and progress",
      second: 127.5,
      remove: 1,
      seen: "Rest - Set 1, Rep 1 00:08",
      done: [1, 0],
      later: [135.5, "Work - Set 1, Rep 2 00:05"],
    },
    { name: "a set after the running one changes only the total", second: 50, remove: 3, seen: "Rest - Set 1, Rep 2 00:10", done: [2, 0], later: [60, "Work - Set 1, Rep 3 00:20"] },
    {
      name: "the running set moves on to the first work period of the set that followed",
      second: 127.5,
      remove: 2,
      seen: "Work - Set 2, Rep 1 00:08",
      done: [4, 0],
      later: [135.5, "Finished! 00:00"],
    },
    { name: "the first set while it runs hands over to the next one", second: 35, remove: 1, seen: "Work - Set 1, Rep 1 00:05", done: [0, 0], later: [40, "Rest - Set 1, Rep 1 00:10"] },
    { name: "the set the rest between sets leads to skips to the one after it", second: 115, remove: 2, seen: "Work - Set 2, Rep 1 00:08", done: [4, 0] },
    { name: "the running set when it is the last finishes the run", second: 155, remove: 3, seen: "Finished! 00:00", done: [4, 2] },
    { name: "the paused set moves on but stays paused", second: 127.5, pause: true, remove: 2, seen: "Work - Set 2, Rep 1 00:08", done: [4, 0], later: [400, "Work - Set 2, Rep 1 00:08"] },
  ])("$name", ({ second, pause, remove, seen, done, later }) => {
    const running = advanceInterval(startedAt(threeSets(), 0), at(second));
    const before = pause ? pressMainAction(running, at(second)) : running;
    const after = removeSet(before, remove, at(second));
    expect(shown(after)).toBe(seen);
    expect(completed(after)).toEqual(done);
    expect(after.sets.map((set) => set.id)).not.toContain(remove);
    expect(after.running).toBe(!pause && after.phase !== "finished");
    if (later) expect(shown(advanceInterval(after, at(later[0])))).toBe(later[1]);
  });

  it("an unknown id changes nothing", () => {
    const state = startedAt(initialIntervalState(), 0);
    expect(removeSet(state, 42, at(0))).toBe(state);
  });
});
