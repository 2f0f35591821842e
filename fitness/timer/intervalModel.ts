// The interval timer as a pure function of a monotonic clock. While running, the model
// keeps the moment the current phase ends; the shown seconds are read from it, so the
// one-second tick only samples. A tick that comes late (busy page, hidden window) walks
// through every phase end that has passed, each next phase starting exactly where the
// previous one ended.

export const REST_SECONDS = 10;

export interface IntervalSet {
  id: number;
  // Work periods in the set.
  reps: number;
  // Seconds of one work period.
  duration: number;
  // Work periods finished in the current run.
  completedReps: number;
}

export type IntervalPhase = "idle" | "work" | "rest" | "finished";

export interface IntervalState {
  sets: readonly IntervalSet[];
  phase: IntervalPhase;
  running: boolean;
  // The set being run, by id, so removing a set before it does not move the run.
  currentSetId: number | undefined;
  currentRep: number;
  // Whole seconds shown.
  remaining: number;
  // Clock moment (ms) the current phase ends; set only while running.
  phaseEndsAt: number | undefined;
}

export interface SetDraft {
  reps: number;
  duration: number;
}

const SECOND = 1000;

export function initialIntervalState(): IntervalState {
  return {
    sets: [{ id: 1, reps: 4, duration: 20, completedReps: 0 }],
    phase: "idle",
    running: false,
    currentSetId: undefined,
    currentRep: 1,
    remaining: 20,
    phaseEndsAt: undefined,
  };
}

export function currentSetIndex(state: IntervalState): number {
  return state.phase === "idle" ? 0 : state.sets.findIndex((set) => set.id === state.currentSetId);
}

const finished = (state: IntervalState): IntervalState => ({ ...state, phase: "finished", running: false, remaining: 0, phaseEndsAt: undefined });

function phaseAt(state: IntervalState, phase: "work" | "rest", seconds: number, startsAt: number): IntervalState {
  return { ...state, phase, remaining: seconds, phaseEndsAt: state.running ? startsAt + seconds * SECOND : undefined };
}

// The phase ends at `at`; the next one starts at that same moment.
function endPhase(state: IntervalState, at: number): IntervalState {
  const index = currentSetIndex(state);
  const set = state.sets[index];
  if (set === undefined) return finished(state);
  if (state.phase === "rest") {
    return phaseAt({ ...state, currentRep: set.completedReps + 1 }, "work", set.duration, at);
  }
  const completedReps = set.completedReps + 1;
  const sets = state.sets.map((s) => (s.id === set.id ? { ...s, completedReps } : s));
  if (completedReps < set.reps) return phaseAt({ ...state, sets }, "rest", REST_SECONDS, at);
  const following = sets[index + 1];
  if (following === undefined) return finished({ ...state, sets });
  return phaseAt({ ...state, sets, currentSetId: following.id, currentRep: 1 }, "rest", REST_SECONDS, at);
}

// Brings the state to the clock moment `now`; unchanged state is returned as is.
export function advanceInterval(state: IntervalState, now: number): IntervalState {
  let next = state;
  while (next.running && next.phaseEndsAt !== undefined && now >= next.phaseEndsAt) next = endPhase(next, next.phaseEndsAt);
  if (!next.running || next.phaseEndsAt === undefined) return next;
  const remaining = Math.ceil((next.phaseEndsAt - now) / SECOND);
  return remaining === next.remaining ? next : { ...next, remaining };
}

// The moment the shown seconds next change; the tick is scheduled for it.
export function nextChangeAt(phaseEndsAt: number, now: number): number {
  const secondsLeft = Math.ceil((phaseEndsAt - now) / SECOND);
  return phaseEndsAt - (secondsLeft - 1) * SECOND;
}

// A change to the sets gives the second shown a full second again, as a resume does.
function withFullSecond(state: IntervalState, now: number): IntervalState {
  return state.running ? { ...state, phaseEndsAt: now + state.remaining * SECOND } : state;
}

export function resetInterval(state: IntervalState): IntervalState {
  return {
    ...state,
    sets: state.sets.map((set) => (set.completedReps === 0 ? set : { ...set, completedReps: 0 })),
    phase: "idle",
    running: false,
    currentSetId: undefined,
    currentRep: 1,
    remaining: state.sets[0]?.duration ?? 0,
    phaseEndsAt: undefined,
  };
}

export type MainAction = "Start" | "Pause" | "Restart";

export function mainActionOf(state: IntervalState): { label: MainAction; disabled: boolean } {
  const label: MainAction = state.phase === "finished" ? "Restart" : state.running ? "Pause" : "Start";
  return { label, disabled: state.sets.length === 0 && state.phase !== "finished" };
}

// Start, Pause or Restart, whichever the button shows. Restart only returns to Ready.
export function pressMainAction(state: IntervalState, now: number): IntervalState {
  if (state.phase === "finished") return resetInterval(state);
  if (state.running) {
    // Paused at the time shown now; a run that has just finished stays finished.
    const current = advanceInterval(state, now);
    return current.running ? { ...current, running: false, phaseEndsAt: undefined } : current;
  }
  const current = state;
  const first = current.sets[0];
  if (first === undefined) return current;
  const ready =
    current.phase === "idle" ? { ...current, phase: "work" as const, currentSetId: first.id, currentRep: 1, remaining: first.duration } : current;
  return withFullSecond({ ...ready, running: true }, now);
}

const uniqueId = (sets: readonly IntervalSet[], wanted: number) =>
  sets.some((set) => set.id === wanted) ? Math.max(...sets.map((set) => set.id)) + 1 : wanted;

// Nothing happens for a draft without reps or seconds.
export function addSet(state: IntervalState, draft: SetDraft, id: number, now: number): IntervalState {
  if (!(draft.reps > 0 && draft.duration > 0)) return state;
  const current = advanceInterval(state, now);
  const set: IntervalSet = { id: uniqueId(current.sets, id), reps: draft.reps, duration: draft.duration, completedReps: 0 };
  const sets = [...current.sets, set];
  if (current.phase === "idle" && current.sets.length === 0) return { ...current, sets, remaining: set.duration };
  return withFullSecond({ ...current, sets }, now);
}

// Removing the set being run moves on to the set that followed it, at its first work
// period; when none followed, the run is finished. A removed set before it only shifts
// its position. The last remaining set gone, the timer is reset.
export function removeSet(state: IntervalState, id: number, now: number): IntervalState {
  const current = advanceInterval(state, now);
  const index = current.sets.findIndex((set) => set.id === id);
  if (index < 0) return current;
  const sets = current.sets.filter((set) => set.id !== id);
  if (sets.length === 0) return resetInterval({ ...current, sets });
  // Ready shows what Start would run.
  if (current.phase === "idle") return { ...current, sets, remaining: sets[0].duration };
  if (current.phase === "finished") return { ...current, sets };
  if (id !== current.currentSetId) return withFullSecond({ ...current, sets }, now);
  const following = sets[index];
  if (following === undefined) return finished({ ...current, sets });
  return phaseAt({ ...current, sets, currentSetId: following.id, currentRep: following.completedReps + 1 }, "work", following.duration, now);
}

export function totalSeconds(sets: readonly IntervalSet[]): number {
  if (sets.length === 0) return 0;
  const work = sets.reduce((sum, set) => sum + set.reps * set.duration + (set.reps - 1) * REST_SECONDS, 0);
  return work + (sets.length - 1) * REST_SECONDS;
}

export function statusLine(state: IntervalState): string {
  if (state.phase === "idle") return "Ready";
  if (state.phase === "finished") return "Finished!";
  const name = state.phase === "work" ? "Work" : "Rest";
  return `${name} - Set ${currentSetIndex(state) + 1}, Rep ${state.currentRep}`;
}
