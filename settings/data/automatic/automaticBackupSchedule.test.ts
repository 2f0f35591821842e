import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { shiftDayKey } from "../../../core/dayLog/dayKeys";
import { parseDayKey } from "../../../core/store/dates";
import { rootRecord } from "../../../core/store/rootRecords";
import { bindRecordsWith } from "../../../core/testing/records";
import { watchToasts, type ToastWatch } from "../../../core/testing/toastWatch";
import { FIRST_BACKUP_DELAY_MS, startAutomaticBackups } from "./automaticBackupSchedule";
import { automaticBackupName } from "./backupRotation";

type Fake = Awaited<ReturnType<typeof bindRecordsWith>>;

const TODAY = "2025-03-12";
const LOG = { [TODAY]: { meals: [{ id: 1, name: "Porridge", calories: 320, mealType: "Breakfast" }], water: 3 } };
const FULL_DISK = "No space left on device";

// A local moment of a day.
const at = (day: string, hours: number, minutes = 0, seconds = 0) => {
  const date = parseDayKey(day);
  date.setHours(hours, minutes, seconds);
  return date;
};

// Runs the timers due within `ms`, then lets the copy they began finish: the fake
// platform answers every call at once, and the copy waits for the next task now and
// then (a zero delay set while fake timers run counts as 1 ms).
async function pass(ms = 0): Promise<void> {
  await vi.advanceTimersByTimeAsync(ms);
  for (let turn = 0; turn < 5; turn++) {
    await new Promise((resolve) => setImmediate(resolve));
    await vi.advanceTimersByTimeAsync(1);
  }
}

// An ordinary change of a record, as any action of the user makes.
const changeARecord = () => rootRecord("goals").set((goals) => ({ ...goals, water: (goals.water ?? 0) + 1 }));

// Old automatic copies of the days before `day`, each written at noon of its day.
function seedCopies(fake: Fake, day: string, count: number): string[] {
  const names: string[] = [];
  for (let back = count; back >= 1; back--) {
    const copyDay = shiftDayKey(day, -back);
    names.push(automaticBackupName(copyDay));
    fake.state.backups.set(automaticBackupName(copyDay), { text: `{"day":"${copyDay}"}`, modifiedAt: at(copyDay, 12).getTime() });
  }
  return names;
}

const folder = (fake: Fake) => [...fake.state.backups.keys()].sort();

let fake: Fake;
let toasts: ToastWatch;
let stop: () => void = () => {};
let writes: ReturnType<typeof vi.spyOn>;

beforeEach(async () => {
  vi.useFakeTimers({ toFake: ["setTimeout", "clearTimeout", "setInterval", "clearInterval", "Date"] });
  vi.setSystemTime(at(TODAY, 9));
  vi.spyOn(console, "error").mockImplementation(() => {});
  fake = await bindRecordsWith({ logData: LOG });
  writes = vi.spyOn(fake.platform.backups, "write");
  toasts = watchToasts();
});

afterEach(() => {
  stop();
  stop = () => {};
  toasts.stop();
  vi.useRealTimers();
  vi.restoreAllMocks();
});

describe("the daily automatic copy", () => {
  it("is written once, shortly after start, and holds the records", async () => {
    stop = startAutomaticBackups();
    await pass(FIRST_BACKUP_DELAY_MS - 100);
    expect(writes).not.toHaveBeenCalled();
    await pass(100);
    expect(folder(fake)).toEqual([automaticBackupName(TODAY)]);
    const copy = JSON.parse(fake.state.backups.get(automaticBackupName(TODAY))!.text);
    expect(copy).toMatchObject({ version: "1.0.0", logData: LOG });

    changeARecord();
    await pass(60_000);
    expect(writes).toHaveBeenCalledTimes(1);
    expect(toasts.shown).toEqual([]);
  });

  it("is not written again by a second start on the same day", async () => {
    stop = startAutomaticBackups();
    await pass(FIRST_BACKUP_DELAY_MS);
    stop();
    vi.setSystemTime(at(TODAY, 18));
    stop = startAutomaticBackups();
    await pass(FIRST_BACKUP_DELAY_MS);
    changeARecord();
    await pass();
    expect(writes).toHaveBeenCalledTimes(1);
  });

  it("follows the app past midnight: the first change of the new day writes that day's copy", async () => {
    const tomorrow = shiftDayKey(TODAY, 1);
    vi.setSystemTime(at(TODAY, 23, 59, 50));
    stop = startAutomaticBackups();
    await pass(FIRST_BACKUP_DELAY_MS);
    // Midnight passes with nothing changed: no clock is watched in the meantime.
    await pass(60_000);
    expect(folder(fake)).toEqual([automaticBackupName(TODAY)]);

    changeARecord();
    await pass();
    expect(folder(fake)).toEqual([automaticBackupName(TODAY), automaticBackupName(tomorrow)]);
    changeARecord();
    await pass();
    expect(writes).toHaveBeenCalledTimes(2);
  });

  it("writes nothing in a plain browser, whose copies would not outlive the session", async () => {
    fake.state.backupsDurable = false;
    stop = startAutomaticBackups();
    await pass(FIRST_BACKUP_DELAY_MS);
    vi.setSystemTime(at(shiftDayKey(TODAY, 1), 9));
    changeARecord();
    await pass();
    expect(writes).not.toHaveBeenCalled();
    expect(folder(fake)).toEqual([]);
  });
});

describe("rotation after the copy", () => {
  it("keeps the daily and weekly copies and any file that is not an automatic copy", async () => {
    seedCopies(fake, TODAY, 20);
    fake.state.backups.set("fenruda_backup_2024-01-01.json", { text: "{}", modifiedAt: 0 });
    stop = startAutomaticBackups();
    await pass(FIRST_BACKUP_DELAY_MS);
    // 2025-03-12 is a Wednesday: 6 to 12 March daily, then the newest of the two weeks before.
    expect(folder(fake)).toEqual([
      "fenruda-auto-2025-02-23.json",
      "fenruda-auto-2025-03-02.json",
      ...["06", "07", "08", "09", "10", "11", "12"].map((day) => `fenruda-auto-2025-03-${day}.json`),
      "fenruda_backup_2024-01-01.json",
    ]);
    expect(toasts.shown).toEqual([]);
  });

  it("tells when older copies could not be removed, the new copy being saved", async () => {
    const old = seedCopies(fake, TODAY, 10);
    vi.spyOn(fake.platform.backups, "remove").mockRejectedValue(new Error("Permission denied"));
    stop = startAutomaticBackups();
    await pass(FIRST_BACKUP_DELAY_MS);
    expect(folder(fake)).toEqual([...old, automaticBackupName(TODAY)]);
    expect(toasts.shown).toEqual([["Automatic backup saved, but older copies could not be removed: Permission denied", "error"]]);
  });
});

describe("a copy that cannot be written", () => {
  it("removes no older copy, is told once a day, and is tried again the next day and at the next start", async () => {
    const old = seedCopies(fake, TODAY, 12);
    fake.state.failBackupWrite = new Error(FULL_DISK);
    const failed: [string, string] = [`Automatic backup failed: ${FULL_DISK}`, "error"];

    stop = startAutomaticBackups();
    await pass(FIRST_BACKUP_DELAY_MS);
    expect(folder(fake)).toEqual(old);
    expect(toasts.shown).toEqual([failed]);
    expect(rootRecord("notifications").get().map((entry) => entry.message)).toContain(failed[0]);

    // The rest of the day: no new attempt, no second toast.
    changeARecord();
    await pass(60_000);
    expect(writes).toHaveBeenCalledTimes(1);
    expect(toasts.shown).toEqual([failed]);

    vi.setSystemTime(at(shiftDayKey(TODAY, 1), 8));
    changeARecord();
    await pass();
    expect(writes).toHaveBeenCalledTimes(2);
    expect(toasts.shown).toEqual([failed, failed]);
    expect(folder(fake)).toEqual(old);

    // Space again; the next start of that day makes the copy.
    fake.state.failBackupWrite = null;
    stop();
    stop = startAutomaticBackups();
    await pass(FIRST_BACKUP_DELAY_MS);
    expect(fake.state.backups.has(automaticBackupName(shiftDayKey(TODAY, 1)))).toBe(true);
  });
});
