import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { setPlatformForTests } from "../../../core/platform";
import { BridgeError } from "../../../core/platform/commands";
import { dayKey } from "../../../core/store/dates";
import { rootRecord } from "../../../core/store/rootRecords";
import { backupFileName, buildBackupText, BACKUP_RECORD_KEYS } from "./backupDocument";
import { bindWithPictures, filledRecords, pngUrl, privateRecords } from "./testSupport";

const NOW = new Date("2025-03-05T10:15:30.250Z");

beforeEach(() => vi.spyOn(console, "error").mockImplementation(() => {}));
afterEach(() => {
  vi.restoreAllMocks();
  setPlatformForTests(null);
});

describe("buildBackupText", () => {
  it("writes version, time and the fifteen records in the file's order, indented by two spaces", async () => {
    await bindWithPictures(filledRecords);
    const text = await buildBackupText(NOW);
    const parsed = JSON.parse(text);
    expect(Object.keys(parsed)).toEqual(["version", "exportedAt", ...BACKUP_RECORD_KEYS]);
    expect(parsed.version).toBe("1.0.0");
    expect(parsed.exportedAt).toBe("2025-03-05T10:15:30.250Z");
    expect(text).toBe(JSON.stringify(parsed, null, 2));
    // Held as they are, escaped texts included.
    expect(parsed.logData).toEqual(filledRecords.logData);
    expect(parsed.goals).toEqual(filledRecords.goals);
  });

  it("carries the pictures themselves, not references to this machine's picture store", async () => {
    await bindWithPictures(filledRecords);
    expect(rootRecord("progressPhotos").get()[0]!.url).toMatch(/^picture:/);
    const parsed = JSON.parse(await buildBackupText(NOW));
    expect(parsed.progressPhotos.map((photo: { url: string }) => photo.url)).toEqual([pngUrl(2), pngUrl(3)]);
    expect(parsed.customMeals.map((recipe: { imageUrl: string }) => recipe.imageUrl)).toEqual([pngUrl(1), ""]);
    expect(text(parsed)).not.toContain("picture:");
  });

  it("never carries the profile, settings, other records or the AI key", async () => {
    const fake = await bindWithPictures({ ...filledRecords, ...privateRecords });
    fake.state.secrets.set("gemini", "AIzaSECRET-KEY-123");
    const backup = await buildBackupText(NOW);
    for (const secret of ["Private Petra", "Secret coach prompt", "AIzaSECRET", "23:00", pngUrl(9)]) expect(backup).not.toContain(secret);
    for (const key of ["profile", "aiSettings", "appPreferences", "sleepLog", "passwordLock", "friends", "notifications"]) {
      expect(JSON.parse(backup)).not.toHaveProperty(key);
    }
  });

  it("writes the defaults of a first start, the active plan as null", async () => {
    await bindWithPictures({});
    const parsed = JSON.parse(await buildBackupText(NOW));
    expect(parsed.activeWorkoutPlan).toBeNull();
    expect(parsed.logData).toEqual({});
    expect(parsed.progressPhotos).toEqual([]);
  });

  it("fails when a stored picture cannot be read, rather than writing a file without it", async () => {
    const fake = await bindWithPictures(filledRecords);
    fake.pictures.clear();
    await expect(buildBackupText(NOW)).rejects.toBeInstanceOf(BridgeError);
  });
});

describe("backupFileName", () => {
  it("names the file by the local day of the export", () => {
    expect(backupFileName(dayKey(new Date(2025, 2, 5, 0, 30)))).toBe("fenruda_backup_2025-03-05.json");
  });
});

const text = (value: unknown) => JSON.stringify(value);
