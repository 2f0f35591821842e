import { spawnSync } from "node:child_process";
import { existsSync, mkdirSync, readFileSync, writeFileSync } from "node:fs";
import { join } from "node:path";
import { afterEach, describe, expect, it } from "vitest";
import { wholeRecordRows, writeDatabase } from "../../bench/historyDatabase";
import { todayKey } from "../../core/store/dates";
import { processAlive } from "../support/driverProcess";
import { eventually } from "../support/eventually";
import { decodeStoredText } from "../support/storedRecords";
import { readRows } from "./databaseFile";
import { APP_BINARY, FenrudaApp } from "./fenrudaApp";
import { TestProfile } from "./profile";
import { ONBOARDED } from "../support/onboardedProfile";

// Under Xvfb there is no window manager: what the host asks of the window before it is
// shown (size, position, the maximised state) is checkable on the X window itself, while
// changes a window manager would carry out after that (full screen) are checked as far as
// the host's own answer to the key.

const { version } = JSON.parse(readFileSync(new URL("../../package.json", import.meta.url), "utf8")) as { version: string };

let profile: TestProfile | null = null;
let app: FenrudaApp | null = null;

afterEach(async () => {
  await app?.close();
  app = null;
  profile?.remove();
  profile = null;
});

function run(tool: string, args: string[]): string {
  const out = spawnSync(tool, args, { encoding: "utf8" });
  if (out.status !== 0) throw new Error(`${tool} ${args.join(" ")} failed: ${out.stderr}`);
  return out.stdout;
}

// The app's shown top-level window (GTK also keeps an unmapped leader window of the same class).
function windowId(): string {
  const ids = run("xdotool", ["search", "--onlyvisible", "--class", "^io\\.fenruda\\.Fenruda$"]).split("\n").filter(Boolean);
  if (ids.length !== 1) throw new Error(`expected one Fenruda window, found ${ids.length}`);
  return ids[0];
}

interface Geometry {
  x: number;
  y: number;
  width: number;
  height: number;
}

function geometry(id: string): Geometry {
  const info = run("xwininfo", ["-id", id]);
  const field = (name: string) => Number(new RegExp(`${name}:\\s+(-?\\d+)`).exec(info)![1]);
  return { x: field("Absolute upper-left X"), y: field("Absolute upper-left Y"), width: field("Width"), height: field("Height") };
}

const netWmState = (id: string) => run("xprop", ["-id", id, "_NET_WM_STATE"]);

// Real X key events, which GTK sees before the page; WebDriver's keys would go to the page only.
function press(id: string, keys: string): void {
  run("xdotool", ["windowfocus", "--sync", id]);
  run("xdotool", ["key", "--clearmodifiers", keys]);
}

// The page's width in CSS pixels shrinks as the zoom grows.
const pageWidth = async (running: FenrudaApp) => Number(await running.session.execute("return window.innerWidth"));

async function waitForExit(pid: number | null): Promise<void> {
  await eventually(() => pid !== null && processAlive(pid), (alive) => !alive, "the app to end", 10_000);
}

// The host's own row, as the window keeper stores it; written before a start to seed it.
function seedWindowState(state: object): void {
  mkdirSync(profile!.appDataDir, { recursive: true });
  const quoted = JSON.stringify(state).replaceAll("'", "''");
  run("sqlite3", [
    profile!.databasePath,
    `CREATE TABLE IF NOT EXISTS host_state (key TEXT PRIMARY KEY, value TEXT NOT NULL); INSERT OR REPLACE INTO host_state VALUES('window', '${quoted}');`,
  ]);
}

describe("the command line, answered without a window", () => {
  // No display at all: a run that tried to open the window would end with "no display".
  it.each([
    { args: ["--help"], status: 0, stdout: /^Usage: fenruda .*--help.*--version.*--renderer=auto\|gl\|software/s, stderr: /^$/ },
    { args: ["-h"], status: 0, stdout: /^Usage: fenruda /, stderr: /^$/ },
    { args: ["--version"], status: 0, stdout: new RegExp(`^fenruda ${version.replaceAll(".", "\\.")}\\n$`), stderr: /^$/ },
    { args: ["--bogus"], status: 2, stdout: /^$/, stderr: /^fenruda: unknown option '--bogus'\n\nUsage: fenruda / },
    { args: ["--automation", "stray"], status: 2, stdout: /^$/, stderr: /^fenruda: unknown option 'stray'\n/ },
    { args: ["--renderer=fast"], status: 2, stdout: /^$/, stderr: /^fenruda: --renderer takes auto, gl or software, not 'fast'\n/ },
  ])("$args ends with status $status", ({ args, status, stdout, stderr }) => {
    profile = new TestProfile();
    const env = { ...profile.env() };
    delete env.DISPLAY;
    delete env.WAYLAND_DISPLAY;
    const out = spawnSync(APP_BINARY, args, { env, encoding: "utf8", timeout: 10_000 });
    expect(out.status).toBe(status);
    expect(out.stdout).toMatch(stdout);
    expect(out.stderr).toMatch(stderr);
    // Nothing of the profile was touched either.
    expect(existsSync(profile.appDataDir)).toBe(false);
  });
});

describe("the window on the desktop", () => {
  it("carries the application's class for the desktop entry and an icon", async () => {
    profile = new TestProfile();
    app = await FenrudaApp.launch(profile);
    const id = windowId();
    expect(run("xprop", ["-id", id, "WM_CLASS"]).trim()).toBe('WM_CLASS(STRING) = "io.fenruda.Fenruda", "io.fenruda.Fenruda"');
    // Run from the build folder the icon theme has no Fenruda icon: the built-in one is set.
    expect(run("xprop", ["-id", id, "-f", "_NET_WM_ICON", "32c", "\t$0, $1\n", "_NET_WM_ICON"])).toMatch(/^_NET_WM_ICON\(CARDINAL\)\t\d+, \d+\n$/);
  });

  it("Ctrl+Q closes only after the change typed just before it is stored", async () => {
    profile = new TestProfile();
    mkdirSync(profile.appDataDir, { recursive: true });
    writeDatabase(profile.databasePath, wholeRecordRows({ profile: ONBOARDED }));
    app = await FenrudaApp.launch(profile);
    await app.screen.waitForMainLayout();
    await app.screen.find(`//button[@aria-label='Add a glass']`);
    const id = windowId();
    const pid = app.pid();
    run("xdotool", ["windowfocus", "--sync", id]);
    await app.session.execute(`document.querySelector('[aria-label="Add a glass"]').click(); return true;`);
    run("xdotool", ["key", "--clearmodifiers", "ctrl+q"]);
    await waitForExit(pid);
    // The driver passes the program's output on after it has ended.
    await eventually(() => app!.output(), (text) => text.includes("Ctrl+Q: closing the window"), "the Ctrl+Q line in the output");
    const day = readRows(profile.databasePath)[`logData/${todayKey()}`];
    expect(day === undefined ? 0 : (decodeStoredText(day) as { water?: number }).water).toBe(1);
  });

  it("F11 is the window's, Escape and other keys stay the page's", async () => {
    profile = new TestProfile();
    app = await FenrudaApp.launch(profile);
    const id = windowId();
    await app.session.execute(`window.__keys = []; addEventListener("keydown", (e) => window.__keys.push(e.key), true);`);
    press(id, "F11");
    press(id, "Escape");
    press(id, "a");
    await app.session.waitFor("return window.__keys.includes('a')", "the last key to reach the page");
    expect(await app.session.execute("return window.__keys")).toEqual(["Escape", "a"]);
    // The request goes to the window manager, which carries it out; Xvfb has none.
    await eventually(() => app!.output(), (text) => text.includes("F11: full screen asked for"), "the F11 line in the output");
  });

  it("zoom keys change the page's zoom, and the next start keeps it", async () => {
    profile = new TestProfile();
    app = await FenrudaApp.launch(profile);
    const plain = await pageWidth(app);
    // Polls until the page shows `factor`, and answers the zoom it last showed.
    const zoomTo = async (factor: number): Promise<number> => {
      let zoom = 0;
      for (const deadline = Date.now() + 5_000; Date.now() < deadline; await new Promise((r) => setTimeout(r, 100))) {
        zoom = plain / (await pageWidth(app!));
        if (Math.abs(zoom - factor) < 0.02) break;
      }
      return Math.round(zoom * 100) / 100;
    };
    const id = windowId();
    press(id, "ctrl+plus");
    press(id, "ctrl+equal");
    expect(await zoomTo(1.25)).toBe(1.25);
    press(id, "ctrl+minus");
    expect(await zoomTo(1.1)).toBe(1.1);
    press(id, "ctrl+KP_Add");
    expect(await zoomTo(1.25)).toBe(1.25);
    await app.closeWindow();
    await app.close();

    app = await FenrudaApp.launch(profile);
    expect(await zoomTo(1.25)).toBe(1.25);
    press(windowId(), "ctrl+0");
    expect(await zoomTo(1)).toBe(1);
  });

  it("a resized and moved window opens at that size and place at the next start", async () => {
    profile = new TestProfile();
    app = await FenrudaApp.launch(profile);
    const id = windowId();
    run("xdotool", ["windowsize", "--sync", id, "1000", "700"]);
    run("xdotool", ["windowmove", "--sync", id, "120", "80"]);
    expect(geometry(id)).toEqual({ x: 120, y: 80, width: 1000, height: 700 });
    await app.closeWindow();
    await app.close();

    app = await FenrudaApp.launch(profile);
    expect(geometry(windowId())).toEqual({ x: 120, y: 80, width: 1000, height: 700 });
  });

  // The screen is 1600x1000 (see the xvfb-run line in the README of the tests).
  it.each([
    { stored: { width: 1000, height: 700, x: 5000, y: 100 }, expected: { x: 0, y: 0, width: 1000, height: 700 }, why: "off every monitor" },
    { stored: { width: -40, height: 700 }, expected: { x: 0, y: 0, width: 1400, height: 800 }, why: "a negative width" },
    { stored: { width: 100000, height: 90000, x: 0, y: 0 }, expected: { x: 0, y: 0, width: 1600, height: 1000 }, why: "larger than the screen" },
    { stored: { width: 1000, height: 700, x: 1300, y: 900 }, expected: { x: 600, y: 300, width: 1000, height: 700 }, why: "partly off the screen" },
  ])("a stored window $why opens where it can be seen", async ({ stored, expected }) => {
    profile = new TestProfile();
    seedWindowState(stored);
    app = await FenrudaApp.launch(profile);
    expect(geometry(windowId())).toEqual(expected);
    expect(netWmState(windowId())).not.toContain("MAXIMIZED");
  });

  it("a window closed maximised asks to be maximised at the next start", async () => {
    profile = new TestProfile();
    seedWindowState({ width: 1000, height: 700, maximized: true });
    app = await FenrudaApp.launch(profile);
    const state = netWmState(windowId());
    expect(state).toContain("_NET_WM_STATE_MAXIMIZED_VERT");
    expect(state).toContain("_NET_WM_STATE_MAXIMIZED_HORZ");
  });
});

describe("the desktop's reduce-animations setting", () => {
  it.each([
    { animations: true, reduce: false },
    { animations: false, reduce: true },
  ])("with animations $animations the page sees prefers-reduced-motion: $reduce", async ({ animations, reduce }) => {
    profile = new TestProfile();
    mkdirSync(join(profile.configHome, "gtk-3.0"), { recursive: true });
    writeFileSync(join(profile.configHome, "gtk-3.0", "settings.ini"), `[Settings]\ngtk-enable-animations=${animations ? 1 : 0}\n`);
    app = await FenrudaApp.launch(profile);
    expect(await app.session.execute("return matchMedia('(prefers-reduced-motion: reduce)').matches")).toBe(reduce);
  });
});
