import { spawnSync } from "node:child_process";
import { randomBytes } from "node:crypto";
import { chmodSync, copyFileSync, mkdtempSync, readdirSync, readFileSync, rmSync, statSync, truncateSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { afterEach, describe, expect, it } from "vitest";
import { recordKeys } from "../../core/records/schema";
import { recordsKeptWhole } from "../support/storedRecords";
import { FenrudaApp, storedKeys } from "./fenrudaApp";
import { TestProfile } from "./profile";
import { eventually } from "../support/eventually";

let profile: TestProfile | null = null;
let app: FenrudaApp | null = null;
const scratch: string[] = [];

async function start(): Promise<FenrudaApp> {
  app = await FenrudaApp.launch(profile!);
  return app;
}

async function stop(): Promise<void> {
  await app?.close();
  app = null;
}

afterEach(async () => {
  await stop();
  profile?.remove();
  profile = null;
  for (const dir of scratch.splice(0)) rmSync(dir, { recursive: true, force: true });
});

const pageText = "document.body.innerText";

// A first run, closed cleanly: a store with every record and `settled`, all of it in the
// database file itself.
async function firstRun(): Promise<void> {
  await start();
  await eventually(() => storedKeys(profile!.databasePath), (keys) => keys.length >= recordsKeptWhole(recordKeys).length, "every record");
  expect((await app!.bridge("store.set", { key: "settled", value: "kept" })).error).toBeUndefined();
  await stop();
}

// A second run that writes `recoveryProbe` and is killed: the change stays in the log,
// not yet in the database file.
async function killedRun(): Promise<void> {
  await start();
  expect((await app!.bridge("store.set", { key: "recoveryProbe", value: "kept" })).error).toBeUndefined();
  const pid = app!.pid();
  expect(pid).not.toBeNull();
  process.kill(pid!, "SIGKILL");
  await stop();
}

interface Loaded {
  entries: Record<string, string>;
  recoveredFile: string | null;
  recoveredReason: string | null;
}

// What the host hands the page at this start.
async function loadStore(): Promise<Loaded> {
  const loaded = await app!.bridge<Loaded>("store.load", {});
  if (!loaded.ok) throw new Error(`store.load failed: ${JSON.stringify(loaded.error)}`);
  return loaded.ok;
}

function keptAside(): string[] {
  return readdirSync(profile!.appDataDir)
    .filter((name) => name.startsWith("fenruda.db.unreadable-"))
    .sort();
}

// The files of the folder itself (the store's), with their bytes.
function folderSnapshot(folder: string): Record<string, string> {
  const files = readdirSync(folder, { withFileTypes: true }).filter((entry) => entry.isFile());
  return Object.fromEntries(files.map((entry) => [entry.name, readFileSync(join(folder, entry.name)).toString("base64")]));
}

describe("a store that cannot be read as it is", () => {
  it("keeps an emptied database aside and says so, instead of starting afresh in silence", async () => {
    profile = new TestProfile();
    await firstRun();
    truncateSync(profile.databasePath, 0);

    const { session } = await start();
    await session.waitFor(`return ${pageText}.includes("could not be read")`, "the kept-aside toast");
    const keptDatabases = keptAside().filter((name) => !/-(wal|shm)$/.test(name));
    expect(keptDatabases).toHaveLength(1);
    expect(statSync(join(profile.appDataDir, keptDatabases[0])).size).toBe(0);
    expect(await session.execute(`return ${pageText}`)).toContain(keptDatabases[0]);
    // The new store works and holds a fresh profile.
    const { entries, recoveredReason } = await loadStore();
    expect(recoveredReason).toBe("unreadable");
    expect(entries.settled).toBeUndefined();
    expect(Object.keys(entries)).toEqual(expect.arrayContaining(recordsKeptWhole(recordKeys)));
  });

  it("copies a damaged write-ahead log aside with its database, says so once, and keeps the rest of the data", async () => {
    profile = new TestProfile();
    await firstRun();
    await killedRun();
    const walPath = `${profile.databasePath}-wal`;
    const wal = readFileSync(walPath);
    expect(wal.length).toBeGreaterThan(32);
    const header = wal.subarray(0, 32);
    const garbled = Buffer.concat([randomBytes(32), wal.subarray(32)]);
    writeFileSync(walPath, garbled);

    const { session } = await start();
    await session.waitFor(`return ${pageText}.includes("latest changes could not be read")`, "the damaged-log toast");
    const kept = keptAside();
    const keptDatabase = kept.find((name) => !/-(wal|shm)$/.test(name))!;
    expect(kept).toContain(`${keptDatabase}-wal`);
    expect(readFileSync(join(profile.appDataDir, `${keptDatabase}-wal`)).equals(garbled)).toBe(true);
    expect(await session.execute(`return ${pageText}`)).toContain(keptDatabase);
    // What the database file held is still there; only the change in the log is missing.
    const { entries, recoveredReason } = await loadStore();
    expect(recoveredReason).toBe("damagedLog");
    expect([entries.settled, entries.recoveryProbe]).toEqual(["kept", undefined]);

    // The copy is what an expert needs: with its header mended the log gives the change back.
    const repair = mkdtempSync(join(tmpdir(), "fenruda-repair-"));
    scratch.push(repair);
    copyFileSync(join(profile.appDataDir, keptDatabase), join(repair, "r.db"));
    const mended = Buffer.from(garbled);
    header.copy(mended, 0);
    writeFileSync(join(repair, "r.db-wal"), mended);
    const probe = spawnSync("sqlite3", [join(repair, "r.db"), "SELECT value FROM records WHERE key = 'recoveryProbe';"], { encoding: "utf8" });
    expect(probe.stdout.trim()).toBe("kept");

    // The next start finds nothing wrong: no second copy, nothing for the page to report.
    await stop();
    await start();
    expect((await loadStore()).recoveredFile).toBeNull();
    expect(keptAside()).toEqual(kept);
  });

  it("leaves a valid write-ahead log to be replayed, with no notice", async () => {
    profile = new TestProfile();
    await firstRun();
    await killedRun();
    expect(statSync(`${profile.databasePath}-wal`).size).toBeGreaterThan(32);

    await start();
    const { entries, recoveredFile } = await loadStore();
    expect([entries.settled, entries.recoveryProbe]).toEqual(["kept", "kept"]);
    expect(recoveredFile).toBeNull();
    expect(keptAside()).toEqual([]);
  });
});

const runningAsRoot = process.getuid?.() === 0;

// Starts WebKitWebDriver, and so the app, in a mount namespace of its own where `folder`
// is mounted read-only: the file system refuses writes even to root.
function readOnlyMountDriver(folder: string): NodeJS.ProcessEnv {
  const wrappers = mkdtempSync(join(tmpdir(), "fenruda-ro-driver-"));
  scratch.push(wrappers);
  const driver = spawnSync("sh", ["-c", "command -v WebKitWebDriver"], { encoding: "utf8" }).stdout.trim();
  const script = join(wrappers, "WebKitWebDriver");
  writeFileSync(
    script,
    `#!/bin/sh
exec unshare --mount --propagation private -- sh -c 'mount --bind "$1" "$1" && mount -o remount,bind,ro "$1" && shift && exec "$@"' ro '${folder}' '${driver}' "$@"
`,
  );
  chmodSync(script, 0o755);
  return { PATH: `${wrappers}:${process.env.PATH}` };
}

describe("a data folder Fenruda cannot write to", () => {
  it.for([
    {
      how: "on a read-only file system",
      skip: runningAsRoot ? null : "mounting a read-only folder needs root",
      cause: "read-only file system",
      prepare: (folder: string) => readOnlyMountDriver(folder),
    },
    {
      how: "without write permission",
      skip: runningAsRoot ? "root ignores folder permissions" : null,
      cause: "permission denied",
      prepare: (folder: string) => {
        chmodSync(folder, 0o500);
        return {};
      },
    },
  ])("names the cause and the folder when it is $how, and moves nothing", async ({ skip, cause, prepare }, context) => {
    if (skip !== null) {
      context.skip(skip);
      return;
    }
    profile = new TestProfile();
    await firstRun();
    const folder = profile.appDataDir;
    const before = folderSnapshot(folder);
    const plain = profile;
    // A second profile over the first run's data, started the way the case needs.
    profile = new TestProfile({ ...prepare(folder), XDG_DATA_HOME: plain.dataHome });
    try {
      const { session } = await start();
      const expected = `Fenruda cannot write to its data folder ${folder}: ${cause}.`;
      await session.waitFor(`return ${pageText}.includes(${JSON.stringify(expected)})`, "the start failure naming the folder");
      expect(await session.execute(`return ${pageText}.includes("Please close the window")`)).toBe(false);
      await stop();
    } finally {
      chmodSync(folder, 0o700);
      profile.remove();
      profile = plain;
    }
    expect(folderSnapshot(folder)).toEqual(before);
  });
});
