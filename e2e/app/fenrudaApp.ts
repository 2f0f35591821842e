import { spawn, spawnSync, type ChildProcess } from "node:child_process";
import { processAlive, waitForDriver } from "../support/driverProcess";
import { resolve } from "node:path";
import { freePort } from "../support/freePort";
import { AppWindow } from "./appWindow";
import type { TestProfile } from "./profile";
import { WebDriverSession } from "./webdriver";
import { STATIC_SPLASH_ATTRIBUTE } from "../../scripts/firstFramePlugin";

// The build under test; FENRUDA_E2E_BUILD names another build folder of the same layout.
const BUILD_DIR = process.env.FENRUDA_E2E_BUILD ?? resolve(import.meta.dirname, "../../build");
export const APP_BINARY = resolve(BUILD_DIR, "fenruda");
// The start script has drawn into the page: the entry document's own splash is gone.
const SHELL_MOUNTED = `const root = document.getElementById("root");
  return root !== null && root.childElementCount > 0 && root.querySelector("[${STATIC_SPLASH_ATTRIBUTE}]") === null;`;
const CLOSE_WINDOW_TOOL = resolve(BUILD_DIR, "host/tests/fenruda_close_window");

// The built executable, started by WebKitWebDriver in automation mode with a test profile.
export class FenrudaApp {
  // The page inside, driven as a user would.
  readonly screen = new AppWindow(this);

  private constructor(
    private readonly driver: ChildProcess,
    readonly session: WebDriverSession,
    private readonly log: { text: string },
    private readonly binary: string,
  ) {}

  // `args` go to the app after --automation, e.g. --automation-files=DIR; `binary` is
  // another copy of the executable, e.g. an installed one.
  static async launch(
    profile: TestProfile,
    { args = [], binary = APP_BINARY }: { args?: string[]; binary?: string } = {},
  ): Promise<FenrudaApp> {
    const port = await freePort();
    const driver = spawn("WebKitWebDriver", [`--port=${port}`], { env: profile.env(), stdio: ["ignore", "pipe", "pipe"] });
    // The app inherits the driver's output; keep it for the tests and still show it.
    const log = { text: "" };
    const keep = (shown: NodeJS.WriteStream) => (chunk: Buffer) => {
      log.text += chunk.toString("utf8");
      shown.write(chunk);
    };
    driver.stdout!.on("data", keep(process.stdout));
    driver.stderr!.on("data", keep(process.stderr));
    const base = `http://127.0.0.1:${port}`;
    await waitForDriver(base);
    const session = await WebDriverSession.create(base, {
      "webkitgtk:browserOptions": { binary, args: ["--automation", ...args] },
    });
    const app = new FenrudaApp(driver, session, log, binary);
    await session.waitFor(SHELL_MOUNTED, "the shell to mount", 20_000);
    return app;
  }

  // Everything the app and its driver wrote to stdout and stderr so far, page console
  // messages included.
  output(): string {
    return this.log.text;
  }

  pid(): number | null {
    const found = spawnSync("pgrep", ["-nf", `${this.binary} --automation`], { encoding: "utf8" });
    const pid = Number(found.stdout.trim());
    return Number.isFinite(pid) && pid > 0 ? pid : null;
  }

  // Calls a bridge command from inside the page, as the user interface does.
  bridge<T>(cmd: string, args: object): Promise<{ ok?: T; error?: { type: string; message: string } }> {
    return this.session.executeAsync(
      `const [cmd, args, done] = arguments;
       // Changes the page made are written just after they are drawn; let them land first.
       Promise.resolve(window.__fenrudaFlush?.())
         .then(() => window.webkit.messageHandlers.fenruda.postMessage({ id: 4242, cmd, args }))
         .then(done, (e) => done({ error: { type: "js", message: String(e) } }));`,
      cmd,
      args,
    );
  }

  // Asks the window to close as a window manager's close button does.
  requestClose(): void {
    const sent = spawnSync(CLOSE_WINDOW_TOOL, ["Fenruda"], { encoding: "utf8" });
    if (sent.status !== 0) throw new Error(`Could not close the window: ${sent.stderr}`);
  }

  // Closes the window as its close button does, and waits for the process to end.
  async closeWindow(): Promise<void> {
    const pid = this.pid();
    this.requestClose();
    const deadline = Date.now() + 10_000;
    while (pid !== null && processAlive(pid)) {
      if (Date.now() > deadline) throw new Error("The app did not end after its window was closed");
      await new Promise((r) => setTimeout(r, 50));
    }
  }

  async close(): Promise<void> {
    const pid = this.pid();
    // As closing the window does, let the page's last writes land (the app may be gone already).
    await this.session.executeAsync("Promise.resolve(window.__fenrudaFlush?.()).then(arguments[0])").catch(() => {});
    await this.session.quit();
    this.driver.kill("SIGTERM");
    await new Promise((done) => (this.driver.exitCode !== null ? done(null) : this.driver.once("exit", done)));
    // The next test must not share the display or the profile with a window still going.
    const deadline = Date.now() + 5_000;
    while (pid !== null && processAlive(pid)) {
      if (Date.now() > deadline) process.kill(pid, "SIGKILL");
      await new Promise((r) => setTimeout(r, 50));
    }
  }
}

// What the durable store holds, read straight from the database file.
export function storedKeys(databasePath: string): string[] {
  const out = spawnSync("sqlite3", [databasePath, "SELECT key FROM records ORDER BY key;"], { encoding: "utf8" });
  if (out.status !== 0) throw new Error(`sqlite3 failed: ${out.stderr}`);
  return out.stdout.split("\n").filter(Boolean);
}
