import { spawnSync } from "node:child_process";
import { mkdirSync } from "node:fs";
import { dirname, join } from "node:path";
import { afterEach, describe, expect, it } from "vitest";
import { wholeRecordRows, writeDatabase } from "../../bench/historyDatabase";
import { commandName, processTree } from "../../bench/processTree";
import { todayKey } from "../../core/store/dates";
import { processAlive } from "../support/driverProcess";
import { recordFromRows } from "../support/storedRecords";
import { readRows } from "./databaseFile";
import { APP_BINARY, FenrudaApp } from "./fenrudaApp";
import { TestProfile } from "./profile";
import { button } from "./xpath";
import { ONBOARDED } from "../support/onboardedProfile";

const RELOADED = "Fenruda's page stopped unexpectedly and was reloaded. Nothing you saved is lost.";
const DIALOG_TITLE = "Fenruda's page stopped";
const CLOSE_WINDOW_TOOL = join(dirname(APP_BINARY), "host/tests/fenruda_close_window");

let profile: TestProfile | null = null;
let app: FenrudaApp | null = null;

afterEach(async () => {
  await app?.close();
  app = null;
  profile?.remove();
  profile = null;
});

const pause = (ms: number) => new Promise((resolve) => setTimeout(resolve, ms));

async function until<T>(check: () => T | undefined | null | false, what: string, timeoutMs = 20_000): Promise<T> {
  const deadline = Date.now() + timeoutMs;
  for (;;) {
    const value = check();
    if (value) return value;
    if (Date.now() > deadline) throw new Error(`Timed out waiting for ${what}`);
    await pause(100);
  }
}

function webProcessOf(pid: number): number | undefined {
  return processTree(pid).find((child) => child !== pid && commandName(child).startsWith("WebKitWebProces"));
}

// Once the page is gone, so is the WebDriver session: what the reloaded page did is read
// from the store, where its notice lands in the notification list.
function reloadNotices(databasePath: string): number {
  const entries = (recordFromRows("notifications", readRows(databasePath)) ?? []) as Array<{ message?: string }>;
  return entries.filter((entry) => entry.message === RELOADED).length;
}

const storedGlasses = (databasePath: string): number =>
  ((recordFromRows("logData", readRows(databasePath)) as Record<string, { water?: number }>)[todayKey()]?.water ?? 0);

describe("a page whose web process ends", () => {
  it("comes back with the data and one notice, and a second end within a minute asks instead of looping", async () => {
    profile = new TestProfile();
    mkdirSync(profile.appDataDir, { recursive: true });
    writeDatabase(profile.databasePath, wholeRecordRows({ profile: ONBOARDED }));
    app = await FenrudaApp.launch(profile);
    await app.screen.waitForMainLayout();
    await app.screen.click(button("Add a glass"));
    await app.session.waitFor(`return document.querySelector('[aria-label="Glasses today"]')?.textContent === "1"`, "one glass");
    expect(await app.session.executeAsync("window.__fenrudaFlush().then(arguments[0])")).toBe(true);
    const pid = app.pid()!;
    const database = profile.databasePath;
    const first = webProcessOf(pid)!;
    expect(first).toBeDefined();

    process.kill(first, "SIGKILL");
    await until(() => reloadNotices(database) > 0, "the reloaded page's notice");
    expect(app.output()).toContain("The page stopped (it crashed); reloading it");
    const second = webProcessOf(pid);
    expect(second).toBeDefined();
    expect(second).not.toBe(first);
    expect(storedGlasses(database)).toBe(1);
    expect(recordFromRows("profile", readRows(database))).toMatchObject({ name: "Ada", hasCompletedOnboarding: true });

    process.kill(second!, "SIGKILL");
    await until(() => app!.output().includes("The page stopped again within a minute (it crashed); not reloading it"), "the second stop");
    // Nothing comes back on its own: no web process, no second notice.
    await pause(2_000);
    expect(webProcessOf(pid)).toBeUndefined();
    expect(reloadNotices(database)).toBe(1);
    expect(storedGlasses(database)).toBe(1);
    // The native message is up; dismissing it closes Fenruda.
    await until(() => spawnSync(CLOSE_WINDOW_TOOL, [DIALOG_TITLE], { encoding: "utf8" }).status === 0, "the native message", 5_000);
    await until(() => !processAlive(pid), "Fenruda to close", 10_000);
  });
});

interface Answer {
  via: string;
  kind: string;
  settled: "rejected" | "resolved" | "pending";
  text: string;
  ms: number;
}

// Sends each request both through the interface's bridge (checked in the page) and, where
// WebKit can carry it at all, straight to the message handler (checked by the host).
// A request still unanswered after five seconds counts as never answered.
const SEND_MALFORMED = `
  const done = arguments[0];
  const nested = (levels, wrap) => { let v = wrap(null); for (let i = 1; i < levels; i++) v = wrap(v); return v; };
  const cyclic = () => { const o = {}; o.self = { back: o }; return o; };
  const page = {
    "a function": () => ({ key: "a", value: () => 1 }),
    "a symbol": () => ({ key: Symbol("k"), value: "x" }),
    "objects 30,000 deep": () => ({ key: "a", value: nested(30000, (v) => ({ v })) }),
    "arrays 50,000 deep": () => ({ key: "a", value: nested(50000, (v) => [v]) }),
    "objects 65 deep": () => ({ key: "a", value: nested(63, (v) => ({ v })) }),
    "a cycle": () => ({ key: "a", value: cyclic() }),
    "a text of 514 MiB": () => ({ key: "a", value: "x".repeat(514 * 1024 * 1024) }),
  };
  const host = {
    "objects 65 deep": () => nested(63, (v) => ({ v })),
    "arrays 10,000 deep": () => nested(10000, (v) => [v]),
    "a cycle": () => cyclic(),
  };
  const watch = (via, kind, promise) => {
    const started = performance.now();
    return new Promise((settle) => {
      const timer = setTimeout(() => settle({ via, kind, settled: "pending", text: "", ms: 5000 }), 5000);
      const finish = (settled, value) => {
        clearTimeout(timer);
        settle({ via, kind, settled, text: value instanceof Error ? value.name + ": " + value.message : JSON.stringify(value), ms: Math.round(performance.now() - started) });
      };
      promise.then((value) => finish("resolved", value), (error) => finish("rejected", error));
    });
  };
  const answers = [];
  (async () => {
    for (const [kind, args] of Object.entries(page)) answers.push(await watch("page", kind, window.__fenrudaSend("store.set", args())));
    for (const [kind, args] of Object.entries(host)) {
      answers.push(await watch("host", kind, window.webkit.messageHandlers.fenruda.postMessage({ id: 4243, cmd: "store.set", args: { key: "a", value: args() } })));
    }
    done(answers);
  })().catch((error) => done(String(error)));
`;

describe("requests the bridge cannot carry", () => {
  it("are each answered with an error at once, and the page lives on", { timeout: 120_000 }, async () => {
    profile = new TestProfile();
    app = await FenrudaApp.launch(profile);
    const page = webProcessOf(app.pid()!);
    expect(page).toBeDefined();
    const answers = await app.session.executeAsync<Answer[]>(SEND_MALFORMED);
    console.table(answers);

    const TOO_DEEP = "the request is nested deeper than 64 levels";
    const expected: Array<[string, string, string]> = [
      ["page", "a function", "BridgeError: Could not send store.set: the request holds a function at args.value, which is not data."],
      ["page", "a symbol", "BridgeError: Could not send store.set: the request holds a symbol at args.key, which is not data."],
      ["page", "objects 30,000 deep", `BridgeError: Could not send store.set: ${TOO_DEEP}.`],
      ["page", "arrays 50,000 deep", `BridgeError: Could not send store.set: ${TOO_DEEP}.`],
      ["page", "objects 65 deep", `BridgeError: Could not send store.set: ${TOO_DEEP}.`],
      ["page", "a cycle", "BridgeError: Could not send store.set: the request refers back to itself at args.value.self.back."],
      ["page", "a text of 514 MiB", "BridgeError: Could not send store.set: the request is larger than 513 MiB."],
    ];
    const hostRefusal = JSON.stringify({ id: 4243, error: { type: "bad_request", message: TOO_DEEP } });
    for (const kind of ["objects 65 deep", "arrays 10,000 deep", "a cycle"]) expected.push(["host", kind, hostRefusal]);

    const seen = answers.map(({ via, kind, settled, text }) => ({
      via,
      kind,
      settled,
      // Key order in a reply is the host's choice.
      text: via === "host" && settled === "resolved" ? JSON.stringify(sortKeys(JSON.parse(text))) : text,
    }));
    expect(seen).toEqual(
      expected.map(([via, kind, text]) => ({
        via,
        kind,
        settled: via === "page" ? "rejected" : "resolved",
        text: via === "host" ? JSON.stringify(sortKeys(JSON.parse(text))) : text,
      })),
    );
    // The same page still runs, and still gets its answers.
    expect(webProcessOf(app.pid()!)).toBe(page);
    expect(await app.session.executeAsync("window.__fenrudaSend('greet', { name: 'Ada' }).then(arguments[0], (e) => arguments[0](String(e)))")).toMatch(/Ada/);
  });
});

function sortKeys(value: unknown): unknown {
  if (Array.isArray(value)) return value.map(sortKeys);
  if (value === null || typeof value !== "object") return value;
  return Object.fromEntries(Object.entries(value).sort(([a], [b]) => a.localeCompare(b)).map(([key, member]) => [key, sortKeys(member)]));
}
