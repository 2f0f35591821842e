import { spawn, type ChildProcess } from "node:child_process";
import { readdirSync, readlinkSync } from "node:fs";
import { resolve } from "node:path";
import { afterEach, describe, expect, it } from "vitest";
import { todayKey } from "../../core/store/dates";
import { processAlive } from "../support/driverProcess";
import { encodeStoredText, recordFromRows } from "../support/storedRecords";
import { readRows } from "./databaseFile";
import { APP_BINARY, FenrudaApp } from "./fenrudaApp";
import { TestProfile } from "./profile";
import { PrivateSessionBus } from "./sessionBus";
import { button } from "./xpath";
import { eventually } from "../support/eventually";
import { ONBOARDED } from "../support/onboardedProfile";

const NO_BUS = "unix:path=/nonexistent/fenruda-test-bus";
const SESSION_MANAGER_TOOL = resolve(APP_BINARY, "../host/tests/fenruda_fake_session_manager");

const apps: FenrudaApp[] = [];
const profiles: TestProfile[] = [];
const buses: PrivateSessionBus[] = [];
const children: ChildProcess[] = [];

afterEach(async () => {
  // The newest first: a window's process is found as the newest of its kind.
  for (const app of apps.splice(0).reverse()) await app.close();
  for (const child of children.splice(0)) if (child.exitCode === null && child.signalCode === null) child.kill("SIGKILL");
  for (const profile of profiles.splice(0)) profile.remove();
  for (const bus of buses.splice(0)) bus.stop();
});

function privateBus(): string {
  const bus = PrivateSessionBus.start();
  buses.push(bus);
  return bus.address;
}

function newProfile(busAddress: string): TestProfile {
  const profile = new TestProfile({ DBUS_SESSION_BUS_ADDRESS: busAddress });
  profiles.push(profile);
  return profile;
}

// The same user folders as `profile`, reached over another session bus (or none).
function sameFoldersOn(profile: TestProfile, busAddress: string): TestProfile {
  const { dataHome, configHome, cacheHome, root } = profile;
  const other = new TestProfile({ XDG_DATA_HOME: dataHome, XDG_CONFIG_HOME: configHome, XDG_CACHE_HOME: cacheHome, HOME: root, DBUS_SESSION_BUS_ADDRESS: busAddress });
  profiles.push(other);
  return other;
}

async function launch(profile: TestProfile): Promise<FenrudaApp> {
  const app = await FenrudaApp.launch(profile);
  apps.push(app);
  return app;
}

async function close(app: FenrudaApp): Promise<void> {
  apps.splice(apps.indexOf(app), 1);
  await app.close();
}

// Past the profile setup, on the main layout.
async function onboard(app: FenrudaApp): Promise<void> {
  expect((await app.bridge("store.set", { key: "profile", value: encodeStoredText(ONBOARDED) })).error).toBeUndefined();
  await app.session.execute("location.reload()");
  await app.screen.waitForMainLayout();
}

async function addGlass(app: FenrudaApp, expectedCount: number): Promise<void> {
  await app.screen.click(button("Add a glass"));
  await app.session.waitFor(
    `return document.querySelector('[aria-label="Glasses today"]')?.textContent === "${expectedCount}"`,
    `${expectedCount} glasses on screen`,
  );
}

// Glasses of water today as the database file holds them, read by another process.
function storedGlasses(profile: TestProfile): number {
  const logData = recordFromRows("logData", readRows(profile.databasePath)) as Record<string, { water?: number }>;
  return logData[todayKey()]?.water ?? 0;
}

interface Ended {
  code: number | null;
  signal: NodeJS.Signals | null;
}

// The executable started as a person starts it: no driver, no arguments.
function startDirectly(profile: TestProfile): Promise<Ended> {
  const child = spawn(APP_BINARY, [], { env: profile.env(), stdio: ["ignore", "inherit", "inherit"] });
  children.push(child);
  return new Promise<Ended>((done) => child.once("exit", (code, signal) => done({ code, signal })));
}

function within<T>(promise: Promise<T>, ms: number, what: string): Promise<T> {
  return Promise.race([promise, new Promise<T>((_, fail) => setTimeout(() => fail(new Error(`${what} within ${ms} ms`)), ms))]);
}

// Files of the profile's data folder the process has open.
function openDataFiles(pid: number, profile: TestProfile): string[] {
  const fds = `/proc/${pid}/fd`;
  return readdirSync(fds)
    .map((fd) => {
      try {
        return readlinkSync(`${fds}/${fd}`);
      } catch {
        return "";
      }
    })
    .filter((target) => target.startsWith(profile.appDataDir));
}

// The page's flush as the close path calls it, made to leave a mark in the store first:
// the mark is there only if the path waited for the flush before ending the program.
const MARK_FLUSH = `
  const flush = window.__fenrudaFlush;
  window.__fenrudaFlush = async () => {
    await window.webkit.messageHandlers.fenruda.postMessage({ id: 7, cmd: "store.set", args: { key: "flushedAtEnd", value: "yes" } });
    return flush ? flush() : true;
  };`;

describe("a second start on the same profile and the same session bus", () => {
  it("raises the first window and ends with status 0, leaving the first one's data and writes alone", async () => {
    const profile = newProfile(privateBus());
    const first = await launch(profile);
    await onboard(first);
    await addGlass(first, 1);
    const firstPid = first.pid()!;

    const second = startDirectly(profile);
    expect(await within(second, 15_000, "the second start to end")).toEqual({ code: 0, signal: null });

    expect(processAlive(firstPid)).toBe(true);
    expect(first.output()).toContain("another start of this profile raised the window");
    await addGlass(first, 2);
    await eventually(() => storedGlasses(profile), (glasses) => glasses === 2, "two glasses in the store");
  });
});

describe("two profiles on one session bus", () => {
  it("each runs its own window and store: the second is not handed to the first", async () => {
    const bus = privateBus();
    const first = newProfile(bus);
    const second = newProfile(bus);
    const firstApp = await launch(first);
    await onboard(firstApp);
    await addGlass(firstApp, 1);
    const secondApp = await launch(second);
    await onboard(secondApp);
    for (const count of [1, 2]) await addGlass(secondApp, count);

    await eventually(() => [storedGlasses(first), storedGlasses(second)], ([a, b]) => a === 1 && b === 2, "each store its own glasses");
    expect(firstApp.output()).not.toContain("another start of this profile raised the window");
  });
});

describe.each([
  ["another session bus", () => privateBus()],
  ["no session bus", () => NO_BUS],
])("a second start on the same profile over %s", (_, otherBus) => {
  it("refuses the profile with a message, opens none of its files and writes nothing", async () => {
    const profile = newProfile(privateBus());
    const first = await launch(profile);
    await onboard(first);
    for (const count of [1, 2, 3]) await addGlass(first, count);
    await eventually(() => storedGlasses(profile), (glasses) => glasses === 3, "three glasses in the store");

    const second = await launch(sameFoldersOn(profile, otherBus()));
    const message = `Fenruda is already running with this profile (${profile.appDataDir}). Close the other window first.`;
    expect(await second.session.execute("return document.querySelector('[role=alert]')?.textContent")).toBe(message);
    expect(openDataFiles(second.pid()!, profile)).toEqual([]);
    const write = await second.bridge("store.set", { key: "logData", value: encodeStoredText({}) });
    expect(write.error).toEqual({ type: "unavailable", message });
    expect(storedGlasses(profile)).toBe(3);

    await close(second);
    await addGlass(first, 4);
    await eventually(() => storedGlasses(profile), (glasses) => glasses === 4, "four glasses in the store");
  });
});

describe("the desktop session ending", () => {
  it("the session manager's end of session stores the page's changes, then closes the window", async () => {
    const bus = privateBus();
    const manager = spawn(SESSION_MANAGER_TOOL, [], { env: { ...process.env, DBUS_SESSION_BUS_ADDRESS: bus }, stdio: ["pipe", "pipe", "inherit"] });
    children.push(manager);
    let said = "";
    manager.stdout!.on("data", (chunk: Buffer) => (said += chunk.toString("utf8")));
    await eventually(() => said, (lines) => lines.includes("ready\n"), "the session manager to start");

    const profile = newProfile(bus);
    const app = await launch(profile);
    await eventually(() => said, (lines) => lines.includes("RegisterClient io.fenruda.Fenruda\n"), "the app to register");
    const pid = app.pid()!;
    await app.session.execute(MARK_FLUSH);

    manager.stdin!.write("QueryEndSession\n");
    await eventually(() => processAlive(pid), (alive) => !alive, "the app to end", 15_000);
    expect(said).toMatch(/^Inhibit 1 .+$/m);
    expect(said).toContain("EndSessionResponse true\n");
    expect(readRows(profile.databasePath).flushedAtEnd).toBe("yes");
  });

  it.each(["SIGTERM", "SIGHUP"] as const)("%s stores the page's changes, then closes the window", async (signal) => {
    const profile = newProfile(privateBus());
    const app = await launch(profile);
    const pid = app.pid()!;
    await app.session.execute(MARK_FLUSH);

    process.kill(pid, signal);
    await eventually(() => processAlive(pid), (alive) => !alive, "the app to end", 15_000);
    expect(readRows(profile.databasePath).flushedAtEnd).toBe("yes");
  });
});
