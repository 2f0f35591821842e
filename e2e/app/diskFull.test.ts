import { spawnSync } from "node:child_process";
import { mkdirSync, rmSync } from "node:fs";
import { join } from "node:path";
import { afterEach, describe, expect, it } from "vitest";
import { todayKey } from "../../core/store/dates";
import { encodeStoredText } from "../support/storedRecords";
import { processAlive } from "../support/driverProcess";
import { FenrudaApp } from "./fenrudaApp";
import { TestProfile } from "./profile";
import { button, dialog } from "./xpath";
import { ONBOARDED } from "../support/onboardedProfile";

const FULL = "Could not save your changes: database or disk is full. Fenruda keeps them and tries again.";

let profile: TestProfile | null = null;
let app: FenrudaApp | null = null;
let mounted: string | null = null;

afterEach(async () => {
  await app?.close();
  app = null;
  if (mounted) spawnSync("umount", ["-l", mounted]);
  mounted = null;
  profile?.remove();
  profile = null;
});

// A small file system of its own for the data folder, so filling it fills nothing else.
// Only root may mount one; elsewhere the test is skipped.
function mountSmallFileSystem(folder: string): string | null {
  if (process.getuid?.() !== 0) return "mounting a file system needs root";
  mkdirSync(folder, { recursive: true });
  const out = spawnSync("mount", ["-t", "tmpfs", "-o", "size=24m", "tmpfs", folder], { encoding: "utf8" });
  return out.status === 0 ? null : `mount refused: ${out.stderr.trim()}`;
}

// Fills the file system to the last byte; returns the filler's path.
function fill(folder: string): string {
  const filler = join(folder, "filler");
  spawnSync("dd", ["if=/dev/zero", `of=${filler}`, "bs=1M"], { encoding: "utf8" });
  spawnSync("dd", ["if=/dev/zero", `of=${filler}-tail`, "bs=512"], { encoding: "utf8" });
  return filler;
}

const glasses = async (running: FenrudaApp) =>
  ((await running.screen.readRecord("logData")) as Record<string, { water?: number }>)[todayKey()]?.water ?? 0;

describe("a data folder whose disk is full", () => {
  it("tells the person, keeps the change, holds a close back and stores the change once there is room", async (context) => {
    profile = new TestProfile();
    const refused = mountSmallFileSystem(profile.appDataDir);
    if (refused) return context.skip(refused);
    mounted = profile.appDataDir;
    app = await FenrudaApp.launch(profile);
    expect((await app.bridge("store.set", { key: "profile", value: encodeStoredText(ONBOARDED) })).error).toBeUndefined();
    await app.session.execute("location.reload()");
    await app.screen.waitForMainLayout();
    await app.screen.click(button("Add a glass"));
    await app.session.waitFor(`return document.querySelector('[aria-label="Glasses today"]')?.textContent === "1"`, "one glass");
    expect(await glasses(app)).toBe(1);

    const filler = fill(profile.appDataDir);
    await app.screen.click(button("Add a glass"));
    await app.screen.waitForToast(FULL);
    // The page keeps what the person did.
    expect(await app.session.execute(`return document.querySelector('[aria-label="Glasses today"]').textContent`)).toBe("2");
    expect(await glasses(app)).toBe(1);

    // Closing now would lose the glass: the close is held back and the person asked.
    const pid = app.pid();
    app.requestClose();
    await app.screen.find(`${dialog("Unsaved changes")}[contains(., 'database or disk is full')]`);
    await new Promise((resolve) => setTimeout(resolve, 2_500));
    expect(pid !== null && processAlive(pid)).toBe(true);
    await app.screen.click(button("Keep Open", dialog("Unsaved changes")));

    rmSync(filler);
    rmSync(`${filler}-tail`, { force: true });
    await app.screen.waitForToast("Your changes are saved now.", 40_000);
    expect(await glasses(app)).toBe(2);
    expect(await app.session.executeAsync("window.__fenrudaFlush().then(arguments[0])")).toBe(true);
  });
});
