import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { setPlatformForTests } from "../../../core/platform";
import { BridgeError } from "../../../core/platform/commands";
import { releaseUnusedPictures } from "../../../core/pictures";
import { decodeRecord } from "../../../core/store/codec";
import { dayRowKey } from "../../../core/store/dayRecord";
import { rootRecord } from "../../../core/store/rootRecords";
import { flushPendingWrites } from "../../../core/store/writeScheduler";
import { bindRecordsWith, writesOf } from "../../../core/testing/records";
import { settle } from "../../../core/testing/storeFixture";
import { watchToasts, type ToastWatch } from "../../../core/testing/toastWatch";
import { copyText } from "../../../core/ui/copyText";
import { buildBackupText } from "./backupDocument";
import { BACKUP_RECORD_KEYS } from "./backupMembers";
import {
  BACKUP_MAX_BYTES,
  copyBackupForCloud,
  exportBackup,
  IMPORT_CONFIRMATION,
  importBackup,
  listSafetyCopies,
  restoreSafetyCopy,
} from "./backupOperations";
import { backupRecordsNow, bindWithPictures, filledRecords, pngUrl } from "./testSupport";

vi.mock("../../../core/ui/copyText", () => ({ copyText: vi.fn(async () => {}) }));

type Fake = Awaited<ReturnType<typeof bindRecordsWith>>;

const NOW = new Date(2025, 2, 5, 11, 15, 30);
const accept = (): boolean => true;

// A backup file text: the essentials plus these members.
const backupFile = (members: Record<string, unknown> = {}) =>
  JSON.stringify({ version: "1.0.0", exportedAt: "2025-03-05T10:00:00.000Z", logData: { "2025-03-01": { meals: [], water: 1, lastWaterLogTime: null } }, goals: { calories: 1900 }, ...members });

function offer(fake: Fake, text: string) {
  fake.state.fileToOpen = { name: "fenruda_backup_2025-03-05.json", text };
}

async function committed() {
  flushPendingWrites();
  await settle();
}

// The value the store itself holds for a record (days assembled).
function storedValue(fake: Fake, key: string): unknown {
  const whole = fake.entries.get(key);
  if (whole !== undefined) return decodeRecord(whole);
  const prefix = dayRowKey(key, "");
  return Object.fromEntries([...fake.entries].filter(([row]) => row.startsWith(prefix)).map(([row, text]) => [row.slice(prefix.length), decodeRecord(text)]));
}

const changedRecords = (fake: Fake) => BACKUP_RECORD_KEYS.filter((key) => writesOf(fake, key) > 0);

let toasts: ToastWatch;
beforeEach(() => {
  vi.spyOn(console, "error").mockImplementation(() => {});
  vi.spyOn(console, "warn").mockImplementation(() => {});
  toasts = watchToasts();
});
afterEach(() => {
  toasts.stop();
  vi.useRealTimers();
  vi.restoreAllMocks();
  vi.mocked(copyText).mockReset();
  setPlatformForTests(null);
});

describe("export", () => {
  it("offers the backup under the day's name and tells only once it is written", async () => {
    const fake = await bindWithPictures(filledRecords);
    expect(await exportBackup(NOW)).toEqual({ type: "success", message: "Data export started!" });
    expect(fake.state.savedFiles).toEqual([{ suggestedName: "fenruda_backup_2025-03-05.json", mimeType: "text/json", text: await buildBackupText(NOW) }]);
  });

  it("says nothing when the save dialog is cancelled", async () => {
    const fake = await bindWithPictures(filledRecords);
    fake.state.cancelSave = true;
    expect(await exportBackup(NOW)).toBeNull();
  });

  it.each([
    ["the file cannot be written", (fake: Fake) => vi.spyOn(fake.platform.files, "saveText").mockRejectedValue(new BridgeError("refused", "Disk full."))],
    ["a picture cannot be read", (fake: Fake) => fake.pictures.clear()],
  ])("reports a failure when %s", async (_, breakIt) => {
    const fake = await bindWithPictures(filledRecords);
    breakIt(fake);
    const outcome = await exportBackup(NOW);
    expect(outcome?.type).toBe("error");
    expect(outcome?.message).toMatch(/^Export failed: ./);
  });
});

describe("copy for a cloud service", () => {
  it.each([
    ["dropbox", "https://www.dropbox.com/home", "Data copied! Create a new file in Dropbox and paste to save."],
    ["googleDrive", "https://docs.google.com/document/create", "Data copied! Paste into the new Google Doc to save."],
  ] as const)("%s: copies the backup, then opens the service's page", async (service, url, message) => {
    const fake = await bindWithPictures(filledRecords);
    const opened = vi.spyOn(fake.platform, "openExternal");
    expect(await copyBackupForCloud(service, NOW)).toEqual({ type: "success", message });
    expect(copyText).toHaveBeenCalledWith(await buildBackupText(NOW));
    expect(opened).toHaveBeenCalledWith(url);
    expect(vi.mocked(copyText).mock.invocationCallOrder[0]).toBeLessThan(opened.mock.invocationCallOrder[0]!);
  });

  it("opens nothing when the copy fails", async () => {
    const fake = await bindWithPictures(filledRecords);
    const opened = vi.spyOn(fake.platform, "openExternal");
    vi.mocked(copyText).mockRejectedValue(new Error("No clipboard available"));
    expect(await copyBackupForCloud("dropbox", NOW)).toEqual({ type: "error", message: "Could not copy data. Please use the manual Export button instead." });
    expect(opened).not.toHaveBeenCalled();
  });
});

describe("import", () => {
  it("gives back every record of an export, pictures included, on a wiped store", async () => {
    const source = await bindWithPictures(filledRecords);
    await exportBackup(NOW);
    const exported = source.state.savedFiles[0]!.text;
    const before = backupRecordsNow();

    const fake = await bindRecordsWith({});
    offer(fake, exported);
    const confirm = vi.fn(accept);
    const outcome = await importBackup(confirm, () => NOW);
    expect(outcome).toMatchObject({ type: "success", message: "Data successfully imported!", action: { label: "Undo" } });
    expect(confirm).toHaveBeenCalledWith(IMPORT_CONFIRMATION);
    expect(fake.state.openRequests).toEqual([{ extensions: [".json"], maxBytes: BACKUP_MAX_BYTES }]);
    expect(backupRecordsNow()).toEqual(before);
    // The same bytes under the same references.
    expect([...fake.pictures.values()].sort()).toEqual([pngUrl(1), pngUrl(2), pngUrl(3)].sort());
    // All records land in the store in one commit.
    await committed();
    expect(fake.state.commits).toHaveLength(1);
    for (const key of BACKUP_RECORD_KEYS) expect(storedValue(fake, key)).toEqual(before[key]);
  });

  const parserMessage = (text: string) => {
    try {
      JSON.parse(text);
    } catch (error) {
      return (error as Error).message;
    }
    throw new Error("parses");
  };
  const MISSING = "Invalid or corrupted backup file. Missing essential properties.";
  const essentials = { version: "1.0.0", logData: {}, goals: { calories: 1 } };
  const without = (member: string) => JSON.stringify(Object.fromEntries(Object.entries(essentials).filter(([key]) => key !== member)));

  it.each([
    ["text that is not JSON", "calories,protein\n350,12", parserMessage("calories,protein\n350,12")],
    ["a cut-off file", backupFile().slice(0, 40), parserMessage(backupFile().slice(0, 40))],
    ["an empty file", "", "The file is empty."],
    ["a file of blanks", " \n\t", "The file is empty."],
    ["null", "null", MISSING],
    ["a list", "[1, 2]", MISSING],
    ["no version", without("version"), MISSING],
    ["an empty version", backupFile({ version: "" }), MISSING],
    ["no logData", without("logData"), MISSING],
    ["no goals", without("goals"), MISSING],
    ["logData a list", backupFile({ logData: [{ meals: [] }] }), "Invalid data format: logData must be an object."],
    ["logData a list before customMeals an object", backupFile({ logData: [1], customMeals: {} }), "Invalid data format: logData must be an object."],
    ["customMeals an object", backupFile({ customMeals: { id: "custom-1" } }), "Invalid data format: customMeals must be an array."],
    ["customMeals null", backupFile({ customMeals: null }), "Invalid data format: customMeals must be an array."],
    ["workoutLog a list", backupFile({ workoutLog: [] }), "Invalid data format: workoutLog must be an object."],
    ["journal null", backupFile({ journal: null }), "Invalid data format: journal must be an object."],
    ["goals a list", backupFile({ goals: [2000] }), "Invalid data format: goals must be an object."],
    ["fastingData a text", backupFile({ fastingData: "16:8" }), "Invalid data format: fastingData must be an object."],
    ["progressPhotos an object", backupFile({ progressPhotos: { url: pngUrl(1) } }), "Invalid data format: progressPhotos must be an array."],
    ["achievements null", backupFile({ achievements: null }), "Invalid data format: achievements must be an array."],
    ["activeWorkoutPlan a list", backupFile({ activeWorkoutPlan: ["custom-9"] }), "Invalid data format: activeWorkoutPlan must be an object or null."],
    ["a bad member after good ones", backupFile({ workoutLog: {}, shoppingList: "oats" }), "Invalid data format: shoppingList must be an array."],
  ])("refuses %s and changes nothing", async (_, text, message) => {
    const fake = await bindWithPictures(filledRecords);
    const before = backupRecordsNow();
    offer(fake, text);
    const confirm = vi.fn(accept);
    expect(await importBackup(confirm, () => NOW)).toEqual({ type: "error", message: `Import failed: ${message}` });
    expect(confirm).not.toHaveBeenCalled();
    await committed();
    expect(changedRecords(fake)).toEqual([]);
    expect(backupRecordsNow()).toEqual(before);
    expect(fake.state.backups.size).toBe(0);
  });

  it("reports a file the dialog refused", async () => {
    const fake = await bindWithPictures(filledRecords);
    fake.state.fileToOpen = new BridgeError("refused", "The file is not UTF-8 text.");
    expect(await importBackup(accept, () => NOW)).toEqual({ type: "error", message: "Import failed: The file is not UTF-8 text." });
  });

  it.each([
    ["no file is chosen", (fake: Fake) => void (fake.state.fileToOpen = null), accept],
    ["the confirmation is declined", (fake: Fake) => offer(fake, backupFile()), () => false],
  ])("does nothing and says nothing when %s", async (_, choose, confirm) => {
    const fake = await bindWithPictures(filledRecords);
    choose(fake);
    expect(await importBackup(confirm, () => NOW)).toBeNull();
    await committed();
    expect(changedRecords(fake)).toEqual([]);
    expect(fake.state.backups.size).toBe(0);
  });

  it("replaces only the records the file holds", async () => {
    const fake = await bindWithPictures(filledRecords);
    offer(fake, backupFile({ unknownMember: { a: 1 }, profile: { name: "Intruder" }, aiSettings: { systemPrompt: "x" } }));
    await importBackup(accept, () => NOW);
    expect(rootRecord("goals").get()).toEqual({ calories: 1900 });
    expect(Object.keys(rootRecord("logData").get())).toEqual(["2025-03-01"]);
    await committed();
    expect(changedRecords(fake)).toEqual(["logData", "goals"]);
    expect(rootRecord("profile").get().name).toBe("User");
    expect(rootRecord("aiSettings").get().systemPrompt).not.toBe("x");
    expect(writesOf(fake, "profile") + writesOf(fake, "aiSettings")).toBe(0);
  });

  it.each([
    ["null clears the active plan", { activeWorkoutPlan: null }, "activeWorkoutPlan", null],
    ["a version of another kind is accepted", { version: 2, weightLog: { "2025-03-02": 79 } }, "weightLog", { "2025-03-02": 79 }],
    ["text outside Latin-1 is kept", { shoppingList: [{ id: 1, name: "Борщ 🍲 寿司", checked: true }] }, "shoppingList", [{ id: 1, name: "Борщ 🍲 寿司", checked: true }]],
    ["entries no view can show are dropped", { customMeals: ["junk", null, { id: "custom-4", name: "Soup" }] }, "customMeals", [{ id: "custom-4", name: "Soup" }]],
    ["typed numbers become numbers", { bodyMeasurements: { waist: "82,5" } }, "bodyMeasurements", { waist: 82.5 }],
  ] as const)("%s", async (_, members, key, expected) => {
    const fake = await bindWithPictures(filledRecords);
    offer(fake, backupFile(members));
    expect((await importBackup(accept, () => NOW))?.type).toBe("success");
    expect(rootRecord(key).get()).toEqual(expected);
    await committed();
    expect(storedValue(fake, key) ?? null).toEqual(expected);
  });

  it("keeps a copy of the records it replaces, pictures inlined, before replacing them", async () => {
    const fake = await bindWithPictures(filledRecords);
    offer(fake, backupFile({ customMeals: [], progressPhotos: [] }));
    await importBackup(accept, () => NOW);
    const copies = await listSafetyCopies();
    expect(copies.map((copy) => copy.name)).toEqual(["fenruda-before-import-2025-03-05T11-15-30.json"]);
    const copy = JSON.parse(await fake.platform.backups.read(copies[0]!.name));
    expect(Object.keys(copy)).toEqual(["version", "exportedAt", "logData", "customMeals", "progressPhotos", "goals"]);
    expect(copy.logData).toEqual(filledRecords.logData);
    expect(copy.progressPhotos).toEqual(filledRecords.progressPhotos);
  });

  it("imports nothing when the copy cannot be kept", async () => {
    const fake = await bindWithPictures(filledRecords);
    fake.state.failBackupWrite = new Error("No space left on device");
    offer(fake, backupFile());
    expect(await importBackup(accept, () => NOW)).toEqual({
      type: "error",
      message: "Import failed: Could not keep a copy of your current data: No space left on device",
    });
    await committed();
    expect(changedRecords(fake)).toEqual([]);
  });

  it("imports nothing when a picture of the file cannot be stored", async () => {
    const fake = await bindWithPictures(filledRecords);
    fake.state.failPicturesWith = new Error("disk is full");
    offer(fake, backupFile({ progressPhotos: [{ id: 5, date: "2025-03-05", url: pngUrl(7) }] }));
    expect(await importBackup(accept, () => NOW)).toEqual({ type: "error", message: "Import failed: Could not save the picture: the disk is full." });
    await committed();
    expect(changedRecords(fake)).toEqual([]);
    expect(fake.state.backups.size).toBe(0);
  });

  it("keeps in its copy a change made while the file's pictures were being stored", async () => {
    const fake = await bindWithPictures(filledRecords);
    let storePictures!: () => void;
    const put = fake.platform.pictures.put;
    vi.spyOn(fake.platform.pictures, "put").mockImplementation(async (picture) => {
      await new Promise<void>((resolve) => (storePictures = resolve));
      return put(picture);
    });
    offer(fake, backupFile({ progressPhotos: [{ id: 5, date: "2025-03-05", url: pngUrl(7) }] }));
    const importing = importBackup(accept, () => NOW);
    await vi.waitFor(() => expect(storePictures).toBeDefined());
    rootRecord("goals").set({ calories: 2750 });
    storePictures();
    await importing;
    const [copy] = await listSafetyCopies();
    expect(JSON.parse(await fake.platform.backups.read(copy!.name)).goals).toEqual({ calories: 2750 });
  });

  it("runs again when the same file is chosen twice", async () => {
    const fake = await bindWithPictures(filledRecords);
    offer(fake, backupFile());
    const confirm = vi.fn(accept);
    await importBackup(confirm, () => NOW);
    rootRecord("goals").set({ calories: 3000 });
    await importBackup(confirm, () => NOW);
    expect(confirm).toHaveBeenCalledTimes(2);
    expect(rootRecord("goals").get()).toEqual({ calories: 1900 });
    // Two copies within one second keep distinct names.
    expect((await listSafetyCopies()).map((copy) => copy.name).sort()).toEqual([
      "fenruda-before-import-2025-03-05T11-15-30-2.json",
      "fenruda-before-import-2025-03-05T11-15-30.json",
    ]);
  });
});

describe("undo", () => {
  it("puts back exactly what the import replaced, even after its pictures were released", async () => {
    vi.useFakeTimers({ toFake: ["Date"] });
    vi.setSystemTime(NOW);
    const fake = await bindWithPictures(filledRecords);
    const before = backupRecordsNow();
    offer(fake, backupFile({ customMeals: [], progressPhotos: [{ id: 9, date: "2025-03-05", url: pngUrl(8) }], activeWorkoutPlan: null }));
    const outcome = await importBackup(accept, () => NOW);
    // Long after: the old pictures are no longer fresh, so nothing keeps their bytes.
    vi.setSystemTime(NOW.getTime() + 5 * 60_000);
    await releaseUnusedPictures();
    expect([...fake.pictures.values()]).toEqual([pngUrl(8)]);

    outcome!.action!.run();
    await vi.waitFor(() => expect(toasts.last()).toEqual(["Import undone.", "success"]));
    expect(backupRecordsNow()).toEqual(before);
    expect([...fake.pictures.values()]).toEqual(expect.arrayContaining([pngUrl(1), pngUrl(2), pngUrl(3)]));
    // Undo takes no copy of its own.
    expect(await listSafetyCopies()).toHaveLength(1);
  });

  it("tells when the copy has gone", async () => {
    const fake = await bindWithPictures(filledRecords);
    offer(fake, backupFile());
    const outcome = await importBackup(accept, () => NOW);
    fake.state.backups.clear();
    outcome!.action!.run();
    await vi.waitFor(() => expect(toasts.last()?.[0]).toMatch(/^Undo failed: There is no backup named/));
    expect(rootRecord("goals").get()).toEqual({ calories: 1900 });
  });
});

describe("safety copies", () => {
  it("keeps the newest five, removing the oldest only once a new one is written", async () => {
    vi.useFakeTimers({ toFake: ["Date"] });
    const fake = await bindWithPictures(filledRecords);
    await fake.platform.backups.write("fenruda-auto-2025-03-01.json", "{}");
    offer(fake, backupFile());
    const at = (minute: number) => new Date(2025, 2, 5, 11, minute, 0);
    for (let minute = 0; minute < 5; minute++) {
      vi.setSystemTime(at(minute));
      await importBackup(accept, () => at(minute));
    }
    fake.state.failBackupWrite = new Error("No space left on device");
    vi.setSystemTime(at(5));
    await importBackup(accept, () => at(5));
    expect(await listSafetyCopies()).toHaveLength(5);

    fake.state.failBackupWrite = null;
    vi.setSystemTime(at(6));
    await importBackup(accept, () => at(6));
    const names = (await listSafetyCopies()).map((copy) => copy.name);
    expect(names).toEqual([6, 4, 3, 2, 1].map((minute) => `fenruda-before-import-2025-03-05T11-0${minute}-00.json`));
    expect(fake.state.backups.has("fenruda-auto-2025-03-01.json")).toBe(true);
  });

  it("restores a copy after asking, keeping a copy of the present records so the restore can be undone", async () => {
    vi.useFakeTimers({ toFake: ["Date"] });
    vi.setSystemTime(NOW);
    const fake = await bindWithPictures(filledRecords);
    const original = backupRecordsNow();
    offer(fake, backupFile({ customMeals: [] }));
    await importBackup(accept, () => NOW);
    const imported = backupRecordsNow();
    const [copy] = await listSafetyCopies();

    const later = new Date(NOW.getTime() + 60_000);
    vi.setSystemTime(later);
    const confirm = vi.fn(accept);
    const outcome = await restoreSafetyCopy(copy!.name, confirm, () => later);
    expect(confirm).toHaveBeenCalledWith("Are you sure you want to restore this copy? This will overwrite your current data.");
    expect(outcome).toMatchObject({ type: "success", message: "Data successfully restored!", action: { label: "Undo" } });
    expect(backupRecordsNow()).toEqual(original);
    expect(await listSafetyCopies()).toHaveLength(2);

    outcome!.action!.run();
    await vi.waitFor(() => expect(toasts.last()).toEqual(["Restore undone.", "success"]));
    expect(backupRecordsNow()).toEqual(imported);
  });

  it.each([
    ["declined", (_: Fake): void => {}, (): boolean => false, null],
    ["gone", (fake: Fake): void => fake.state.backups.clear(), accept, "error"],
  ] as const)("changes nothing when the restore is %s", async (_, prepare, confirm, type) => {
    const fake = await bindWithPictures(filledRecords);
    offer(fake, backupFile());
    await importBackup(accept, () => NOW);
    await committed();
    fake.state.commits.length = 0;
    const [copy] = await listSafetyCopies();
    prepare(fake);
    const outcome = await restoreSafetyCopy(copy!.name, confirm, () => NOW);
    expect(outcome?.type ?? null).toBe(type);
    await committed();
    expect(changedRecords(fake)).toEqual([]);
  });
});
