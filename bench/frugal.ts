// What the app costs next to the floor of its stack: a bare GTK window with one WebKit web
// view (bench/reference), started alternately with the app in the same run so that the
// ratios hold on a busy machine. Start, idle CPU, memory and size; prints one table with
// median (min–max) per program and the ratio app / reference. Asserts nothing about time.
//
// FRUGAL_RUNS (default 5) sets the runs per program; FRUGAL_VIEW_ROUNDS (default: every
// run) how many of them also hold the app 20 s idle on every sidebar view. For a quick
// check of the bench itself: FRUGAL_IDLE_SECONDS, FRUGAL_SWITCHES.
import { spawn, spawnSync, type ChildProcess } from "node:child_process";
import { copyFileSync, existsSync, mkdirSync, mkdtempSync, readdirSync, readFileSync, rmSync, statSync } from "node:fs";
import { cpus, tmpdir, totalmem } from "node:os";
import { join, resolve } from "node:path";
import { createInterface } from "node:readline";
import { build, type Rollup } from "vite";
import { todayKey } from "../core/store/dates";
import { processAlive } from "../e2e/support/driverProcess";
import { APP_BINARY } from "../e2e/app/fenrudaApp";
import { TestProfile } from "../e2e/app/profile";
import { BenchApp, DASHBOARD_ARRIVAL } from "./benchApp";
import { generateHistory } from "./generateHistory";
import { dayRows, wholeRecordRows, writeDatabase } from "./historyDatabase";
import { processTree, startTimeMs, treeCpuPercent, treePssKiB } from "./processTree";
import { ONBOARDED } from "../e2e/support/onboardedProfile";

const ROOT = resolve(import.meta.dirname, "..");
const RUNS = Number(process.env.FRUGAL_RUNS ?? 5);
const VIEW_ROUNDS = Number(process.env.FRUGAL_VIEW_ROUNDS ?? RUNS);
const IDLE_SECONDS = Number(process.env.FRUGAL_IDLE_SECONDS ?? 20);
// Past the start's last writes and fades before idle is measured.
const SETTLE_MS = 2_000;
// A direct start has no page to ask; by then the splash is over and the dashboard drawn.
const DIRECT_SETTLE_MS = 8_000;
const SWITCHES = Number(process.env.FRUGAL_SWITCHES ?? 1_000);
const SWITCH_SAMPLE_EVERY = 100;
// WebDriver gives a script 30 s; a switch to the dashboard under load takes over 1 s.
const SWITCHES_PER_SCRIPT = 10;
// Sidebar entries that open a window instead of a view.
const NOT_VIEWS = new Set(["Timer"]);

type Program = "app" | "reference";
type Unit = "ms" | "MiB" | "%" | "KiB";

// ---- the programs ---------------------------------------------------------------------

const REFERENCE_BINARY = spawnSync(join(ROOT, "bench/reference/build.sh"), { encoding: "utf8" });
if (REFERENCE_BINARY.status !== 0) throw new Error(`the bare web view did not build: ${REFERENCE_BINARY.stderr}`);
const reference = REFERENCE_BINARY.stdout.trim();
if (!existsSync(APP_BINARY)) throw new Error(`${APP_BINARY} is missing: run make build first`);
// Older builds ignore unknown options, so ask the executable itself rather than pass one blindly.
const appTakesRenderer = readFileSync(APP_BINARY).includes("--renderer=");
const renderNode = existsSync("/dev/dri") ? (readdirSync("/dev/dri").find((name) => name.startsWith("renderD")) ?? null) : null;
const autoPath = renderNode ? "gl" : "software";

interface Path {
  label: string;
  app: string[];
  reference: string[];
  // Idle figures and the view switches are taken on the app's own choice only.
  isDefault: boolean;
}

const paths: Path[] = [
  { label: `auto (${autoPath} here)`, app: [], reference: ["--renderer=auto"], isDefault: true },
  ...(appTakesRenderer
    ? [{ label: autoPath === "gl" ? "software" : "gl", isDefault: false }].map((p) => ({
        ...p,
        app: [`--renderer=${p.label}`],
        reference: [`--renderer=${p.label}`],
      }))
    : []),
];

// ---- profiles ---------------------------------------------------------------------------

function onboardedProfile(template?: string): TestProfile {
  const profile = new TestProfile();
  mkdirSync(profile.appDataDir, { recursive: true });
  if (template) copyFileSync(template, profile.databasePath);
  else writeDatabase(profile.databasePath, wholeRecordRows({ profile: ONBOARDED }));
  return profile;
}

const today = todayKey();
const history = generateHistory(today);
const historyDays = Object.keys(history).length;
const templateFolder = mkdtempSync(join(tmpdir(), "fenruda-frugal-"));
const historyTemplate = join(templateFolder, "five-years.db");
writeDatabase(historyTemplate, dayRows({ profile: ONBOARDED, logData: history }));

// ---- measurements -----------------------------------------------------------------------

const figures = new Map<string, { unit: Unit; app: number[]; reference: number[] }>();
const order: string[] = [];

function record(row: string, unit: Unit, program: Program, value: number): void {
  if (!figures.has(row)) {
    figures.set(row, { unit, app: [], reference: [] });
    order.push(row);
  }
  figures.get(row)![program].push(value);
}

const wait = (ms: number) => new Promise((r) => setTimeout(r, ms));
const mib = (kib: number) => kib / 1024;

// Wall-clock time of the first contentful paint, read from the page's own timeline.
async function firstPaint(app: BenchApp): Promise<number> {
  return app.session.waitFor<number>(
    `const paint = performance.getEntriesByType("paint").find((p) => p.name === "first-contentful-paint");
     return paint ? performance.timeOrigin + paint.startTime : 0;`,
    "the first paint",
    30_000,
  );
}

interface Drawn {
  drawnAt: number;
  splashEndAt: number | null;
}

// When the dashboard was drawn and the splash ended, from the page's marks; a build
// without them gives the dashboard's arrival in the document and no splash end.
async function dashboardDrawn(app: BenchApp): Promise<Drawn> {
  const arrival = await app.session.executeAsync<number>(DASHBOARD_ARRIVAL);
  const marks = await app.session
    .waitFor<{ drawn: number; splashEnd: number | null }>(
      `const at = (name) => performance.getEntriesByName(name, "mark")[0];
       const drawn = at("fenruda:main-drawn");
       const splash = at("fenruda:splash-end");
       return drawn && { drawn: performance.timeOrigin + drawn.startTime, splashEnd: splash ? performance.timeOrigin + splash.startTime : null };`,
      "the dashboard's mark",
      2_000,
    )
    .catch(() => null);
  if (marks) return { drawnAt: marks.drawn, splashEndAt: marks.splashEnd };
  if (arrival < 0) throw new Error("the dashboard was there before it could be timed, and the page sets no marks");
  return { drawnAt: arrival, splashEndAt: null };
}

// The sidebar's entries that lead to views, in its order.
async function sidebarViews(app: BenchApp): Promise<string[]> {
  const labels = await app.session.execute<string[]>(
    `return [...document.querySelectorAll("nav[aria-label='Main'] button")].map((b) => b.textContent.trim());`,
  );
  return labels.filter((label) => label !== "" && !NOT_VIEWS.has(label));
}

// Clicks the sidebar entries in turn, each time waiting until another view is in the
// document and two frames have passed; resolves with the views' keys.
const VISIT = `const [labels, done] = arguments;
  const frame = () => new Promise((r) => requestAnimationFrame(() => r()));
  const current = () => document.querySelector("[data-view]")?.getAttribute("data-view") ?? null;
  const entry = (label) => [...document.querySelectorAll("nav[aria-label='Main'] button")].find((b) => b.textContent.trim() === label);
  (async () => {
    const keys = [];
    for (const label of labels) {
      const button = entry(label);
      if (!button) throw new Error("no sidebar entry " + label);
      const before = current();
      const wasCurrent = button.getAttribute("aria-current") === "page";
      button.click();
      const deadline = performance.now() + 10000;
      const arrived = () => entry(label)?.getAttribute("aria-current") === "page" && current() !== null && (wasCurrent || current() !== before);
      while (!arrived()) {
        if (performance.now() > deadline) throw new Error(label + " did not open");
        await frame();
      }
      await frame();
      await frame();
      keys.push(current());
    }
    return keys;
  })().then(done, (e) => done({ error: String(e) }));`;

async function visit(app: BenchApp, labels: string[]): Promise<string[]> {
  const keys = await app.session.executeAsync<string[] | { error: string }>(VISIT, labels);
  if (!Array.isArray(keys)) throw new Error(keys.error);
  return keys;
}

// The app shows a clock with seconds by default; the same tick added to the bare page shows
// what one text change a second costs this stack.
const TICKING_CLOCK = `const time = document.createElement("time");
  document.body.append(time);
  const tick = () => { time.textContent = new Date().toLocaleTimeString(undefined, { hour: "2-digit", minute: "2-digit", second: "2-digit" }); };
  tick();
  setInterval(tick, 1000);`;
const IDLE_DASHBOARD = "idle CPU, driven by WebDriver, dashboard";
const IDLE_AGAINST_CLOCK = "  against a bare view with a clock ticking";

async function idle(pid: number): Promise<number> {
  await wait(SETTLE_MS);
  return treeCpuPercent(pid, IDLE_SECONDS);
}

// The reference through WebKitWebDriver, measured as the app is.
async function referenceByDriver(path: Path): Promise<void> {
  const profile = new TestProfile();
  const program = await BenchApp.launch(reference, profile, path.reference);
  try {
    record(`start → first pixels, ${path.label}`, "ms", "reference", (await firstPaint(program)) - startTimeMs(program.pid));
    await wait(SETTLE_MS);
    const pss = mib(treePssKiB(program.pid));
    record(`PSS after start, ${path.label}`, "MiB", "reference", pss);
    if (!path.isDefault) return;
    // It has one page: "every view" is that page.
    record(`PSS after every view, ${path.label}`, "MiB", "reference", pss);
    record(IDLE_DASHBOARD, "%", "reference", await idle(program.pid));
    await program.session.execute(TICKING_CLOCK);
    record(IDLE_AGAINST_CLOCK, "%", "reference", await idle(program.pid));
  } finally {
    await program.close();
    profile.remove();
  }
}

async function appByDriver(path: Path, round: number): Promise<void> {
  const profile = onboardedProfile();
  const app = await BenchApp.launch(APP_BINARY, profile, path.app);
  try {
    const started = startTimeMs(app.pid);
    record(`start → first pixels, ${path.label}`, "ms", "app", (await firstPaint(app)) - started);
    const { drawnAt, splashEndAt } = await dashboardDrawn(app);
    record(`start → dashboard drawn, no history, ${path.label}`, "ms", "app", drawnAt - started);
    if (splashEndAt !== null) record(`splash end → dashboard drawn, no history, ${path.label}`, "ms", "app", drawnAt - splashEndAt);
    await wait(SETTLE_MS);
    record(`PSS after start, ${path.label}`, "MiB", "app", mib(treePssKiB(app.pid)));
    const views = await sidebarViews(app);
    if (path.isDefault) {
      const dashboardIdle = await idle(app.pid);
      record(IDLE_DASHBOARD, "%", "app", dashboardIdle);
      record(IDLE_AGAINST_CLOCK, "%", "app", dashboardIdle);
    }
    for (const label of views) {
      if (process.env.FRUGAL_TRACE) console.error(`frugal: visiting ${label}`);
      const [key] = await visit(app, [label]);
      if (path.isDefault && round < VIEW_ROUNDS && key !== "dashboard") record(`idle CPU, driven by WebDriver, ${key}`, "%", "app", await idle(app.pid));
    }
    await visit(app, ["Dashboard"]);
    await wait(SETTLE_MS);
    record(`PSS after every view, ${path.label}`, "MiB", "app", mib(treePssKiB(app.pid)));
  } finally {
    await app.close();
    profile.remove();
  }
}

async function appWithHistory(path: Path): Promise<void> {
  const profile = onboardedProfile(historyTemplate);
  const app = await BenchApp.launch(APP_BINARY, profile, path.app);
  try {
    const started = startTimeMs(app.pid);
    const { drawnAt, splashEndAt } = await dashboardDrawn(app);
    const streak = await app.session.waitFor<string>(
      `return document.querySelector("[aria-label='Logging Streak'] .text-4xl")?.textContent`,
      "the logging streak",
      30_000,
    );
    // A streak of the seeded days shows the history was read, not just present.
    if (!(Number(streak) > 1)) throw new Error(`the dashboard shows a streak of ${streak}: the seeded history was not read`);
    record(`start → dashboard drawn, 5 years, ${path.label}`, "ms", "app", drawnAt - started);
    if (splashEndAt !== null) record(`splash end → dashboard drawn, 5 years, ${path.label}`, "ms", "app", drawnAt - splashEndAt);
    await wait(SETTLE_MS);
    record(`PSS after start, 5 years, ${path.label}`, "MiB", "app", mib(treePssKiB(app.pid)));
  } finally {
    await app.close();
    profile.remove();
  }
}

// Started as a user starts it, no driver; stops it with SIGTERM, as a session's end does.
async function direct(binary: string, args: string[], profile: TestProfile, measure: (child: ChildProcess, lines: AsyncIterator<string>) => Promise<void>): Promise<void> {
  const child = spawn(binary, args, { env: profile.env(), stdio: ["ignore", "pipe", "ignore"] });
  const lines = createInterface({ input: child.stdout! })[Symbol.asyncIterator]();
  try {
    await measure(child, lines);
  } finally {
    const tree = child.pid ? processTree(child.pid) : [];
    child.kill("SIGTERM");
    const deadline = Date.now() + 10_000;
    for (let left = tree.filter(processAlive); left.length > 0; left = left.filter(processAlive)) {
      if (Date.now() > deadline) for (const pid of left) process.kill(pid, "SIGKILL");
      await wait(50);
    }
    profile.remove();
  }
}

async function referenceDirect(path: Path): Promise<void> {
  await direct(reference, path.reference, new TestProfile(), async (child, lines) => {
    const deadline = Date.now() + 30_000;
    for (;;) {
      const next = await Promise.race([lines.next(), wait(deadline - Date.now()).then(() => null)]);
      if (next === null || next.done) throw new Error("the bare web view printed no first frame");
      const match = /^first-frame ([\d.]+)$/.exec(next.value);
      if (match) {
        record("start → first frame, started directly (page-side)", "ms", "reference", Number(match[1]) - startTimeMs(child.pid!));
        break;
      }
    }
    record("idle CPU, started directly, dashboard", "%", "reference", await idle(child.pid!));
  });
}

async function appDirect(): Promise<void> {
  await direct(APP_BINARY, [], onboardedProfile(), async (child) => {
    await wait(DIRECT_SETTLE_MS - SETTLE_MS);
    record("idle CPU, started directly, dashboard", "%", "app", await idle(child.pid!));
  });
}

// PSS every SWITCH_SAMPLE_EVERY switches over SWITCHES, the sidebar's views in turn.
// The first switches fill the engine's caches and visit every view once; the slope after
// WARM_UP_SWITCHES tells growth that goes on from a one-time rise.
const WARM_UP_SWITCHES = 200;
async function switchSlope(): Promise<{ slope: number; slopeAfterWarmUp: number | null; first: number; last: number; views: number }> {
  const profile = onboardedProfile();
  const app = await BenchApp.launch(APP_BINARY, profile);
  try {
    await dashboardDrawn(app);
    const views = await sidebarViews(app);
    const samples: Array<[number, number]> = [[0, treePssKiB(app.pid)]];
    let done = 0;
    while (done < SWITCHES) {
      const batch = Array.from({ length: SWITCHES_PER_SCRIPT }, (_, i) => views[(done + i) % views.length]);
      await visit(app, batch);
      done += batch.length;
      if (done % SWITCH_SAMPLE_EVERY === 0) samples.push([done, treePssKiB(app.pid)]);
    }
    const afterWarmUp = samples.filter(([done]) => done >= WARM_UP_SWITCHES);
    return {
      slope: leastSquaresSlope(samples) * 100,
      slopeAfterWarmUp: afterWarmUp.length >= 2 ? leastSquaresSlope(afterWarmUp) * 100 : null,
      first: samples[0][1],
      last: samples.at(-1)![1],
      views: views.length,
    };
  } finally {
    await app.close();
    profile.remove();
  }
}

function leastSquaresSlope(points: Array<[number, number]>): number {
  const n = points.length;
  const mx = points.reduce((s, [x]) => s + x, 0) / n;
  const my = points.reduce((s, [, y]) => s + y, 0) / n;
  const sxy = points.reduce((s, [x, y]) => s + (x - mx) * (y - my), 0);
  const sxx = points.reduce((s, [x]) => s + (x - mx) ** 2, 0);
  return sxy / sxx;
}

// ---- size -------------------------------------------------------------------------------

interface Asset {
  path: string;
  bytes: number;
  compressed: number;
}

// The compiled-in files as the executable holds them: each one's size and its Brotli size.
function assetTable(): Asset[] {
  const table = readFileSync(join(ROOT, "build/host/generated/app_assets.cpp"), "utf8");
  const compressed = new Map<string, number>();
  for (const block of table.split("const unsigned char ").slice(1)) {
    const name = block.slice(0, block.indexOf("["));
    compressed.set(name, block.slice(0, block.indexOf("};")).split("0x").length - 1);
  }
  return [...table.matchAll(/\{("[^"]*"), (kData\d+), sizeof kData\d+, (\d+)u\}/g)].map(([, path, name, bytes]) => ({
    path: JSON.parse(path) as string,
    bytes: Number(bytes),
    compressed: compressed.get(name) ?? Number.NaN,
  }));
}

// The entry script's bytes with every package bundled, and without each package (left
// out as external): the difference is what the package adds after minification.
async function packageShares(): Promise<{ entry: number; shares: Array<[string, number]> }> {
  const outDir = mkdtempSync(join(tmpdir(), "fenruda-frugal-ui-"));
  const entryBytes = async (external: RegExp[]) => {
    const result = (await build({
      configFile: join(ROOT, "vite.config.ts"),
      logLevel: "silent",
      build: { write: false, outDir, emptyOutDir: false, rollupOptions: { external } },
    })) as Rollup.RollupOutput | Rollup.RollupOutput[];
    const entry = (Array.isArray(result) ? result : [result]).flatMap((r) => r.output).find((c) => c.type === "chunk" && c.isEntry);
    return Buffer.byteLength((entry as Rollup.OutputChunk).code);
  };
  try {
    const entry = await entryBytes([]);
    const packages: Array<[string, RegExp[]]> = [
      ["react-dom (with scheduler)", [/^react-dom(\/|$)/, /^scheduler(\/|$)/]],
      ["react", [/^react(\/|$)/]],
      ["lucide-react", [/^lucide-react(\/|$)/]],
    ];
    const shares: Array<[string, number]> = [];
    for (const [name, external] of packages) shares.push([name, entry - (await entryBytes(external))]);
    return { entry, shares };
  } finally {
    rmSync(outDir, { recursive: true, force: true });
  }
}

// ---- the run ----------------------------------------------------------------------------

// A crashed or hung page ends that run only; the table says how many were lost and why.
const failures: string[] = [];
async function attempt(what: string, step: () => Promise<void>): Promise<void> {
  try {
    await step();
  } catch (error) {
    const message = error instanceof Error ? error.message : String(error);
    console.error(`frugal: ${what} failed: ${message}`);
    failures.push(`${what}: ${message.split("\n")[0]}`);
  }
}

const benchStarted = Date.now();
try {
  for (let round = 0; round < RUNS; round++) {
    // Alternating, and in turn which one goes first, so a slower moment of the machine
    // does not fall on one program only.
    const pairs: Array<Array<[string, () => Promise<void>]>> = paths.map((path) => [
      [`reference, ${path.label}`, () => referenceByDriver(path)],
      [`app, ${path.label}`, () => appByDriver(path, round)],
    ]);
    pairs.push([
      ["reference started directly", () => referenceDirect(paths[0])],
      ["app started directly", () => appDirect()],
    ]);
    for (const pair of pairs) for (const [what, step] of round % 2 === 0 ? pair : [...pair].reverse()) await attempt(what, step);
    for (const path of paths) await attempt(`app with 5 years, ${path.label}`, () => appWithHistory(path));
    console.error(`frugal: run ${round + 1} of ${RUNS} done after ${((Date.now() - benchStarted) / 60_000).toFixed(1)} min`);
  }
} finally {
  rmSync(templateFolder, { recursive: true, force: true });
}
const switches = await switchSlope().catch((error: Error) => error.message.split("\n")[0]);
const assets = assetTable();
// The in-memory build is the one figure here that needs the sources to compile.
const shares = await packageShares().catch((error: Error) => error.message.split("\n")[0]);

// ---- the table --------------------------------------------------------------------------

function median(values: number[]): number {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = Math.floor(sorted.length / 2);
  return sorted.length % 2 === 1 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
}

function shown(values: number[], unit: Unit): string {
  if (values.length === 0) return "—";
  const digits = unit === "%" ? 1 : unit === "MiB" ? 1 : 0;
  const f = (v: number) => v.toFixed(digits);
  const sorted = [...values].sort((a, b) => a - b);
  const range = values.length > 1 ? ` (${f(sorted[0])}–${f(sorted.at(-1)!)})` : "";
  return `${f(median(values))} ${unit}${range}`;
}

function ratio(app: number[], ref: number[], unit: Unit): string {
  if (app.length === 0 || ref.length === 0) return "—";
  // A share of a core near nothing makes any ratio meaningless.
  if (unit === "%" && median(ref) < 0.5) return "—";
  return `${(median(app) / median(ref)).toFixed(2)}×`;
}

const WIDTHS = [58, 28, 28, 8];
const line = (cells: string[]) => console.log(cells.map((c, i) => c.padEnd(WIDTHS[i])).join("").trimEnd());
const cpu = cpus();
const machine = readFileSync("/proc/cpuinfo", "utf8").match(/^model name\s*:\s*(.*)$/m)?.[1] ?? cpu[0]?.model ?? "?";

console.log(`\nfrugality: the app against a bare web view, ${new Date().toISOString().slice(0, 16).replace("T", " ")} UTC`);
console.log(`machine: ${machine}, ${cpu.length} cores, ${(totalmem() / 2 ** 30).toFixed(1)} GiB; renderer: ${renderNode ? `GPU render node /dev/dri/${renderNode}` : "no GPU render node (software)"}`);
console.log(
  `${RUNS} runs per program, alternating; median (min–max). Idle: ${IDLE_SECONDS} s, program and all its WebKit processes, % of one core` +
    (VIEW_ROUNDS < RUNS ? `; every view in ${VIEW_ROUNDS} of the runs` : "") +
    ".",
);
line(["", "app", "bare web view", "app/ref"]);
for (const row of order) {
  const { unit, app, reference: ref } = figures.get(row)!;
  line([row, shown(app, unit), shown(ref, unit), ratio(app, ref, unit)]);
}
if (typeof switches === "string") {
  console.log(`PSS slope over ${SWITCHES} view switches: not measured: ${switches}`);
} else {
  line([`PSS slope over ${SWITCHES} view switches (${switches.views} views, once)`, `${switches.slope.toFixed(0)} KiB / 100 switches`, "—", ""]);
  if (switches.slopeAfterWarmUp !== null) line([`  after the first ${WARM_UP_SWITCHES}`, `${switches.slopeAfterWarmUp.toFixed(0)} KiB / 100 switches`, "", ""]);
  line(["  PSS before → after", `${mib(switches.first).toFixed(1)} → ${mib(switches.last).toFixed(1)} MiB`, "", ""]);
}
line(["executable", `${(statSync(APP_BINARY).size / 2 ** 20).toFixed(2)} MiB`, `${(statSync(reference).size / 1024).toFixed(0)} KiB`, ""]);
const kb = (bytes: number) => `${(bytes / 1000).toFixed(0)} KB`;
const total = assets.reduce((s, a) => s + a.bytes, 0);
const totalCompressed = assets.reduce((s, a) => s + a.compressed, 0);
line(["compiled-in UI: files, Brotli", `${kb(total)}, ${kb(totalCompressed)}`, "", ""]);
for (const asset of [...assets].sort((a, b) => b.bytes - a.bytes)) line([`  ${asset.path}`, `${kb(asset.bytes)}, ${kb(asset.compressed)}`, "", ""]);
if (typeof shares === "string") {
  console.log(`entry script by package: not measured, the sources did not build: ${shares}`);
} else {
  line([`entry script (rebuilt in memory)`, kb(shares.entry), "", ""]);
  for (const [name, bytes] of shares.shares) line([`  of which ${name}`, `${kb(bytes)} (${((bytes / shares.entry) * 100).toFixed(0)} %)`, "", ""]);
}
console.log(
  "First pixels: both programs started by WebKitWebDriver, from the process start (/proc) to the page's first-contentful-paint." +
    " Dashboard drawn: the page's fenruda:main-drawn mark, or the dashboard's arrival in the document in a build without it." +
    " A direct start has no page to ask, so the app's direct row has idle CPU only; the bare view's page posts its first frame." +
    ` History: ${historyDays} days of food log, one row per day. Each run's profile is a throwaway folder.`,
);
if (failures.length > 0) console.log(`${failures.length} measurement(s) failed and are missing above:\n  ${failures.join("\n  ")}`);
if (!appTakesRenderer) console.log(`This app build takes no --renderer option: only its own choice (${autoPath} here) is measured.`);
