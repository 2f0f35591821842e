import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { memoryStore, quietStoreTests } from "../testing/storeFixture";
import { decodeRecord } from "./codec";
import { dayRecord } from "./dayRecord";
import { persistentRecord } from "./persistentRecord";
import { closeGuard, saveBeforeClose, saveEverything } from "./closeGuard";
import { currentSaveState, hasUnsavedChanges, onSaveStateChange, type SaveState } from "./writeScheduler";
import { watchSaveProblems, SAVED_AGAIN_MESSAGE, saveProblemMessage } from "../notifications/saveProblems";
import { toastStore } from "../notifications/messages";
import { bindRootRecords } from "./rootRecords";

quietStoreTests();
beforeEach(() => vi.useFakeTimers());
afterEach(() => vi.useRealTimers());

// Lets the scheduled commit and its answer run.
const settle = () => vi.advanceTimersByTimeAsync(0);

describe("a commit the store refuses (a full disk)", () => {
  it("keeps the change, says why, and stores it on a later try without a new change", async () => {
    const fake = await memoryStore();
    const seen: SaveState[] = [];
    const stop = onSaveStateChange((state) => seen.push(state));
    const goals = persistentRecord("goals", { calories: 2000 });
    await settle();
    fake.state.failWrites = true;
    goals.set({ calories: 1800 });
    await settle();
    expect(currentSaveState()).toEqual({ kind: "failing", cause: "quota exceeded" });
    expect(hasUnsavedChanges()).toBe(true);

    fake.state.failWrites = false;
    await vi.advanceTimersByTimeAsync(5_000);
    expect(decodeRecord(fake.entries.get("goals")!)).toEqual({ calories: 1800 });
    expect(hasUnsavedChanges()).toBe(false);
    expect(seen.map((state) => state.kind)).toEqual(["failing", "saved"]);
    stop();
  });

  it("tries again after 5, 10, 20, 40 and then every 60 seconds, and at once on a new change", async () => {
    const fake = await memoryStore();
    const tries: number[] = [];
    const commit = fake.platform.store.commit;
    fake.platform.store.commit = (changes) => {
      tries.push(Date.now());
      return commit(changes);
    };
    fake.state.failWrites = true;
    const started = Date.now();
    const log = dayRecord<Record<string, { water: number }>>("logData", {});
    log.set({ "2025-03-05": { water: 1 } });
    await settle();
    await vi.advanceTimersByTimeAsync(5_000 + 10_000 + 20_000 + 40_000 + 60_000 + 60_000);
    expect(tries.map((at) => at - started)).toEqual([0, 5_000, 15_000, 35_000, 75_000, 135_000, 195_000]);

    log.set((days) => ({ ...days, "2025-03-06": { water: 2 } }));
    fake.state.failWrites = false;
    await settle();
    expect(tries).toHaveLength(8);
    expect(Object.keys(log.get())).toEqual(["2025-03-05", "2025-03-06"]);
    expect(fake.entries.get("logData/2025-03-05")).toBeDefined();
    expect(fake.entries.get("logData/2025-03-06")).toBeDefined();
    // Saved: no more tries.
    await vi.advanceTimersByTimeAsync(120_000);
    expect(tries).toHaveLength(8);
  });
});

describe("telling the person", () => {
  it("shows the cause at most once a minute, and once when all is saved again", async () => {
    const fake = await memoryStore();
    // Toasts are kept in the notification list, a record.
    bindRootRecords();
    const shown: string[] = [];
    let last = toastStore.get();
    const stopToasts = toastStore.subscribe(() => {
      const toast = toastStore.get();
      if (toast.show && toast !== last) shown.push(toast.message);
      last = toast;
    });
    const stop = watchSaveProblems();
    const note = persistentRecord("note", "");
    await settle();
    fake.state.failWrites = true;
    note.set("a");
    await settle();
    note.set("ab");
    await settle();
    // Retries at 5 and 15 s fail within the minute: nothing new is shown.
    await vi.advanceTimersByTimeAsync(20_000);
    expect(shown).toEqual([saveProblemMessage("quota exceeded")]);
    // The retry at 75 s is more than a minute after the first message.
    await vi.advanceTimersByTimeAsync(60_000);
    expect(shown.filter((message) => message === saveProblemMessage("quota exceeded"))).toHaveLength(2);
    fake.state.failWrites = false;
    await vi.advanceTimersByTimeAsync(60_000);
    expect(shown.at(-1)).toBe(SAVED_AGAIN_MESSAGE);
    expect(decodeRecord(fake.entries.get("note")!)).toBe("ab");
    stop();
    stopToasts();
  });
});

describe("closing the window", () => {
  it.each([
    ["everything stored: the window may close", false, true, null],
    ["a refused commit: the close is held back with its cause", true, false, "quota exceeded"],
  ])("%s", async (_case, failing, mayClose, heldBackFor) => {
    const fake = await memoryStore();
    const note = persistentRecord("note", "");
    await settle();
    fake.state.failWrites = failing;
    note.set("typed just before closing");
    const answer = saveBeforeClose(() => Promise.resolve());
    await settle();
    expect(await answer).toBe(mayClose);
    expect(closeGuard.get()).toBe(heldBackFor);
    closeGuard.dismiss();
  });

  it("a flush asked for by anything but a close shows nothing", async () => {
    const fake = await memoryStore();
    const note = persistentRecord("note", "");
    await settle();
    fake.state.failWrites = true;
    note.set("typed");
    const answer = saveEverything(() => Promise.resolve());
    await settle();
    expect(await answer).toBe(false);
    expect(closeGuard.get()).toBe(null);
  });
});
