// Any built executable of the app, started by WebKitWebDriver in automation mode with a
// test profile: the bench runs two builds side by side, the end-to-end helper only one.
import { spawn, spawnSync, type ChildProcess } from "node:child_process";
import { processAlive, waitForDriver } from "../e2e/support/driverProcess";
import type { TestProfile } from "../e2e/app/profile";
import { WebDriverSession } from "../e2e/app/webdriver";
import { freePort } from "../e2e/support/freePort";
import { reachable } from "../e2e/app/appWindow";
import { processTree } from "./processTree";

// Resolves, in the page, with the wall-clock time the dashboard entered the document;
// -1 if it was there before the script ran (the time is then unknown).
export const DASHBOARD_ARRIVAL = `const done = arguments[0];
  // Built behind the splash, the dashboard arrives when it is no longer inert.
  const shown = () => document.querySelector("[data-view='dashboard']:not([inert] *)") !== null;
  if (shown()) return done(-1);
  const observer = new MutationObserver(() => {
    if (!shown()) return;
    observer.disconnect();
    done(performance.timeOrigin + performance.now());
  });
  observer.observe(document, { childList: true, subtree: true, attributeFilter: ["inert"] });`;

export class BenchApp {
  private constructor(
    private readonly driver: ChildProcess,
    readonly session: WebDriverSession,
    readonly pid: number,
  ) {}

  // `args` go to the program after --automation, e.g. --renderer=software.
  static async launch(binary: string, profile: TestProfile, args: string[] = []): Promise<BenchApp> {
    const port = await freePort();
    const driver = spawn("WebKitWebDriver", [`--port=${port}`], { env: profile.env(), stdio: "ignore" });
    const base = `http://127.0.0.1:${port}`;
    await waitForDriver(base);
    const session = await WebDriverSession.create(base, {
      "webkitgtk:browserOptions": { binary, args: ["--automation", ...args] },
    });
    const pid = appPid(binary);
    if (pid === null) throw new Error(`${binary} is not running after the session started`);
    return new BenchApp(driver, session, pid);
  }

  // Clicks the one element the XPath finds, waiting for it to appear.
  async click(xpath: string): Promise<void> {
    await this.session.click(await this.findOne(xpath));
  }

  async findOne(xpath: string): Promise<string> {
    const deadline = Date.now() + 15_000;
    for (;;) {
      const found = await this.session.findByXPath(reachable(xpath));
      if (found.length === 1) return found[0];
      if (Date.now() > deadline) throw new Error(`Expected one element for ${xpath}, found ${found.length}`);
      await new Promise((r) => setTimeout(r, 50));
    }
  }

  // Lets the page's last writes land, then ends the app and its driver, and waits for
  // the web processes too: they write to the profile's cache until they are gone.
  async close(): Promise<void> {
    const processes = processTree(this.pid);
    await this.session.executeAsync("Promise.resolve(window.__fenrudaFlush?.()).then(arguments[0])").catch(() => {});
    await this.session.quit();
    this.driver.kill("SIGTERM");
    await new Promise((done) => (this.driver.exitCode !== null ? done(null) : this.driver.once("exit", done)));
    const deadline = Date.now() + 5_000;
    for (let left = processes.filter(processAlive); left.length > 0; left = left.filter(processAlive)) {
      if (Date.now() > deadline) for (const pid of left) process.kill(pid, "SIGKILL");
      await new Promise((r) => setTimeout(r, 50));
    }
  }
}

function appPid(binary: string): number | null {
  const found = spawnSync("pgrep", ["-nf", `${binary} --automation`], { encoding: "utf8" });
  const pid = Number(found.stdout.trim());
  return Number.isInteger(pid) && pid > 0 ? pid : null;
}

