// The offline reference food catalogue: how fast it searches (Node, Chromium and the real
// app's WebKit, where the search runs), what loading it costs in time and memory, how much
// it adds to the program, whether it slows the start, and one bridge round trip of the
// real app for comparison with a database queried through the bridge on each keystroke.
// Prints figures; asserts nothing about time. Run it inside the build lock, after
// `make build`, under a virtual display (bench/run.sh does).
import { spawnSync } from "node:child_process";
import { cpSync, existsSync, mkdirSync, readdirSync, readFileSync, rmSync, statSync } from "node:fs";
import { join, resolve } from "node:path";
import { brotliCompressSync, gzipSync } from "node:zlib";
import { build } from "vite";
import { AppPage, ONBOARDED_PROFILE } from "../e2e/browser/appPage";
import { TestProfile } from "../e2e/app/profile";
import { buildCatalogue } from "../nutrition/reference/buildCatalogue";
import { createReferenceCatalogue } from "../nutrition/reference/referenceSearch";
import { readSourceTables } from "../scripts/referenceFoodsPlugin";
import { BenchApp, DASHBOARD_ARRIVAL } from "./benchApp";
import { spread, withPreviewBrowser } from "./browserBench";
import { writeDatabase, wholeRecordRows } from "./historyDatabase";
import { commandName, processTree, residentKiB, startTimeMs } from "./processTree";

const ROOT = resolve(import.meta.dirname, "..");
const UI = join(ROOT, "build/ui");
const WORK = join(ROOT, "build/bench-reference");
const START_RUNS = 7;
const REPEATS = 20;
const BRIDGE_CALLS = 200;

const QUERIES = [
  "apple", "banana", "milk", "egg", "chicken breast", "rice cooked", "bread", "cheese", "yogurt", "salmon",
  "beef", "pork chop", "potato", "tomato", "carrot", "broccoli", "spinach", "orange juice", "coffee", "tea",
  "butter", "olive oil", "pasta", "oatmeal", "peanut butter", "almonds", "avocado", "strawberries", "blueberries", "grapes",
  "watermelon", "lettuce", "onion", "garlic", "black beans", "lentils", "tofu", "shrimp", "tuna", "turkey",
  "ham", "bacon", "sausage", "pizza", "hamburger", "ice cream", "chocolate", "cookie", "cola", "beer",
];

interface SearchTimes {
  first: number[]; // each query once, as it is typed for the first time
  again: number[]; // mean of REPEATS further runs of each query
}

const median = (values: number[]) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const mib = (bytes: number) => `${(bytes / 2 ** 20).toFixed(2)} MiB`;
const kib = (bytes: number) => `${(bytes / 1024).toFixed(0)} KiB`;
const p95 = (values: number[]) => spread(values, { upper: 0.95, digits: 2 });
const slowest = (times: number[]) =>
  times
    .map((ms, at) => ({ ms, query: QUERIES[at] }))
    .sort((a, b) => b.ms - a.ms)
    .slice(0, 3)
    .map(({ ms, query }) => `"${query}" ${ms.toFixed(1)} ms`)
    .join(", ");
const range = (values: number[]) => {
  const sorted = [...values].sort((a, b) => a - b);
  return `median ${median(values).toFixed(0)} ms (${sorted[0].toFixed(0)}–${sorted.at(-1)!.toFixed(0)})`;
};

// The search timing as a page script (text: it runs in Chromium and in WebKit alike).
// Expects `window.ReferenceBench` (the search module) and the chunk's URL; leaves the
// catalogue on `window.referenceCatalogue` so that it stays alive for a heap reading.
const PAGE_TIMING = `async (chunkUrl, queries, repeats) => {
  const importStart = performance.now();
  const module = await import(chunkUrl);
  const imported = performance.now();
  const catalogue = window.ReferenceBench.createReferenceCatalogue(module.default);
  const indexed = performance.now();
  window.referenceCatalogue = catalogue;
  const first = [], again = [], found = [];
  for (const query of queries) {
    const started = performance.now();
    found.push(catalogue.search(query).length);
    first.push(performance.now() - started);
  }
  // Timed as one batch: WebKit's clock has a resolution of 1 ms.
  for (const query of queries) {
    const started = performance.now();
    for (let i = 0; i < repeats; i++) catalogue.search(query);
    again.push((performance.now() - started) / repeats);
  }
  return { importMs: imported - importStart, indexMs: indexed - imported, size: catalogue.size, first, again, found };
}`;

interface PageTiming extends SearchTimes {
  importMs: number;
  indexMs: number;
  size: number;
  found: number[];
}

// The pure search module as one script a page can run.
async function searchScript(): Promise<string> {
  const result = await build({
    configFile: false,
    logLevel: "warn",
    build: {
      write: false,
      lib: { entry: join(ROOT, "nutrition/reference/referenceSearch.ts"), formats: ["iife"], name: "ReferenceBench", fileName: "referenceBench" },
    },
  });
  const outputs = (Array.isArray(result) ? result : [result]) as { output: { type: string; code?: string }[] }[];
  const code = outputs[0].output.find((item) => item.type === "chunk")?.code;
  if (!code) throw new Error("the search module did not bundle");
  return `${code}\nwindow.ReferenceBench = ReferenceBench;`;
}

function uiFiles(dir: string): { path: string; bytes: number }[] {
  return readdirSync(dir, { recursive: true, withFileTypes: true })
    .filter((entry) => entry.isFile())
    .map((entry) => {
      const path = join(entry.parentPath, entry.name);
      return { path: path.slice(dir.length + 1), bytes: statSync(path).size };
    });
}

function buildHost(ui: string, folder: string): string {
  const hostBuild = join(folder, "host");
  const run = (args: string[]) => {
    const done = spawnSync("cmake", args, { stdio: ["ignore", "ignore", "inherit"], env: { ...process.env } });
    if (done.status !== 0) throw new Error(`cmake ${args.join(" ")} failed`);
  };
  run(["-S", join(ROOT, "host"), "-B", hostBuild, "-DCMAKE_BUILD_TYPE=Release", `-DFENRUDA_UI_DIR=${ui}`, "-DFENRUDA_BUILD_TESTS=OFF"]);
  run(["--build", hostBuild, `-j${process.env.JOBS ?? 2}`, "--target", "fenruda"]);
  return join(hostBuild, "fenruda");
}

// --- Node: the pure search over the whole catalogue -------------------------------
function nodeFigures() {
  const tablesStart = performance.now();
  const tables = readSourceTables();
  const read = performance.now();
  const data = buildCatalogue(tables);
  const built = performance.now();
  const json = JSON.stringify(data);
  const parseStart = performance.now();
  const parsed = JSON.parse(json);
  const parsedAt = performance.now();
  const catalogue = createReferenceCatalogue(parsed);
  const indexed = performance.now();
  const first = QUERIES.map((query) => {
    const started = performance.now();
    catalogue.search(query);
    return performance.now() - started;
  });
  const again = QUERIES.map((query) => {
    const started = performance.now();
    for (let i = 0; i < REPEATS; i++) catalogue.search(query);
    return (performance.now() - started) / REPEATS;
  });
  return {
    readMs: read - tablesStart,
    buildMs: built - read,
    parseMs: parsedAt - parseStart,
    indexMs: indexed - parsedAt,
    first,
    again,
    found: QUERIES.map((query) => catalogue.search(query).length),
  };
}

// --- Chromium: in the built page, pure and as the food log uses it ----------------
async function chromiumFigures(chunkUrl: string, script: string) {
  return withPreviewBrowser(async (browser, baseUrl) => {
    // The search alone, in the app's origin, with the heap read after a collection.
    const app = await AppPage.open(browser, baseUrl);
    const { page } = app;
    const cdp = await page.context().newCDPSession(page);
    const heap = async () => {
      await cdp.send("HeapProfiler.collectGarbage");
      return (await cdp.send("Runtime.getHeapUsage")).usedSize;
    };
    await page.evaluate(script);
    const before = await heap();
    const timing = await page.evaluate(`(${PAGE_TIMING})(${JSON.stringify(chunkUrl)}, ${JSON.stringify(QUERIES)}, ${REPEATS})`);
    const after = await heap();
    await app.context.close();

    // The food log as a user meets it: the dashboard, then one search for "apple".
    const user = await AppPage.open(browser, baseUrl, { seed: { profile: ONBOARDED_PROFILE } });
    await user.waitPastSplash();
    const userCdp = await user.page.context().newCDPSession(user.page);
    const userHeap = async () => {
      await userCdp.send("HeapProfiler.collectGarbage");
      return (await userCdp.send("Runtime.getHeapUsage")).usedSize;
    };
    const atDashboard = await userHeap();
    await user.goTo("Log Food");
    await user.page.getByRole("textbox", { name: "Food name" }).fill("apple");
    const searched = performance.now();
    await user.page.getByRole("button", { name: "Search", exact: true }).click();
    await user.page.getByText("Apples, raw, with skin").first().waitFor({ timeout: 30_000 });
    const shownMs = performance.now() - searched;
    const afterSearch = await userHeap();
    await user.context.close();
    return { timing: timing as PageTiming, heapGrowth: after - before, userHeapGrowth: afterSearch - atDashboard, shownMs };
  });
}

// --- The real app: start with and without the catalogue, search in WebKit, bridge --

function onboardedProfile(): TestProfile {
  const profile = new TestProfile();
  mkdirSync(profile.appDataDir, { recursive: true });
  writeDatabase(profile.databasePath, wholeRecordRows({ profile: ONBOARDED_PROFILE }));
  return profile;
}

async function startToDashboard(binary: string): Promise<number> {
  const profile = onboardedProfile();
  const app = await BenchApp.launch(binary, profile);
  try {
    const shownAt = await app.session.executeAsync<number>(DASHBOARD_ARRIVAL);
    if (shownAt < 0) throw new Error("the dashboard was shown before it could be timed");
    return shownAt - startTimeMs(app.pid);
  } finally {
    await app.close();
    profile.remove();
  }
}

const residentOf = (pid: number) => processTree(pid).reduce((sum, p) => sum + residentKiB(p), 0);

async function inAppFigures(binary: string, chunkUrl: string, script: string) {
  const profile = onboardedProfile();
  const app = await BenchApp.launch(binary, profile);
  try {
    await app.session.waitFor("return document.querySelector(\"[data-view='dashboard']\")", "the dashboard", 30_000);
    await new Promise((r) => setTimeout(r, 2_000)); // settled
    const processes = processTree(app.pid).map((pid) => commandName(pid));
    const residentBefore = residentOf(app.pid);
    await app.session.execute(script);
    const timing = await app.session.executeAsync<PageTiming>(
      `const done = arguments[arguments.length - 1];
       (${PAGE_TIMING})(arguments[0], arguments[1], arguments[2]).then(done, (e) => done({ error: String(e) }));`,
      chunkUrl,
      QUERIES,
      REPEATS,
    );
    if ("error" in timing) throw new Error(`the catalogue did not load in the app: ${String(timing.error)}`);
    await new Promise((r) => setTimeout(r, 2_000));
    const residentAfter = residentOf(app.pid);
    const bridge = await app.session.executeAsync<{ greet: number[]; set: number[]; twentyAtOnce: number }>(
      `const [calls, done] = arguments;
       const send = (id, cmd, args) => window.webkit.messageHandlers.fenruda.postMessage({ id, cmd, args });
       (async () => {
         const greet = [], set = [];
         for (let i = 0; i < calls; i++) {
           const started = performance.now();
           await send(90000 + i, "greet", { name: "bench" });
           greet.push(performance.now() - started);
         }
         for (let i = 0; i < calls / 4; i++) {
           const started = performance.now();
           await send(95000 + i, "store.set", { key: "benchProbe", value: String(i) });
           set.push(performance.now() - started);
         }
         const started = performance.now();
         await Promise.all(Array.from({ length: 20 }, (_, i) => send(99000 + i, "greet", { name: "bench" })));
         return { greet, set, twentyAtOnce: performance.now() - started };
       })().then(done, (e) => done({ error: String(e) }));`,
      BRIDGE_CALLS,
    );
    return { timing, residentGrowthKiB: residentAfter - residentBefore, processes, bridge };
  } finally {
    await app.close();
    profile.remove();
  }
}

// --- run ---------------------------------------------------------------------------
if (!existsSync(join(UI, "index.html"))) throw new Error("build/ui is missing: run make build first");
const files = uiFiles(UI);
const chunk = files.find((file) => /reference-foods.*\.js$/.test(file.path));
if (!chunk) throw new Error("build/ui holds no reference-foods chunk");
const chunkUrl = `/${chunk.path}`;
const mainChunk = files.filter((file) => /^assets\/index-.*\.js$/.test(file.path)).sort((a, b) => b.bytes - a.bytes)[0];
const compressed = (path: string) => {
  const bytes = readFileSync(join(UI, path));
  return { brotli: brotliCompressSync(bytes).length, gzip: gzipSync(bytes, { level: 9 }).length };
};

const node = nodeFigures();
console.log(`reference catalogue: ${node.found.length} queries, ${node.found.reduce((a, b) => a + b, 0)} results in all`);
console.log("\nNode (the same module, pure search)");
console.log(`  read the SR tables ${node.readMs.toFixed(0)} ms, build the catalogue ${node.buildMs.toFixed(0)} ms (build step, not at run time)`);
console.log(`  parse the catalogue JSON ${node.parseMs.toFixed(1)} ms, build the index ${node.indexMs.toFixed(1)} ms`);
console.log(`  search, first time each of ${QUERIES.length} queries: ${p95(node.first)}`);
console.log(`    slowest the first time: ${slowest(node.first)}`);
console.log(`  search, again (mean of ${REPEATS} each):          ${p95(node.again)}`);

const script = await searchScript();
const chromium = await chromiumFigures(chunkUrl, script);
console.log("\nChromium, headless, the built page (browser mode)");
console.log(`  import of the chunk (fetch, compile, JSON.parse) ${chromium.timing.importMs.toFixed(1)} ms, index ${chromium.timing.indexMs.toFixed(1)} ms, ${chromium.timing.size} foods`);
console.log(`  search, first time each of ${QUERIES.length} queries: ${p95(chromium.timing.first)}`);
console.log(`    slowest the first time: ${slowest(chromium.timing.first)}`);
console.log(`  search, again (mean of ${REPEATS} each):          ${p95(chromium.timing.again)}`);
console.log(`  JS heap growth, catalogue loaded and ${QUERIES.length} queries run (after GC): ${mib(chromium.heapGrowth)}`);
console.log(`  JS heap growth, dashboard → food log and one search for "apple" (after GC): ${mib(chromium.userHeapGrowth)}`);
console.log(`  "apple" typed and searched → "Apples, raw, with skin" on screen (with the first load): ${chromium.shownMs.toFixed(0)} ms`);

console.log("\nsize of the program");
const chunkSize = compressed(chunk.path);
const mainSize = compressed(mainChunk.path);
console.log(`  ${chunk.path}: ${kib(chunk.bytes)} raw, ${kib(chunkSize.brotli)} Brotli, ${kib(chunkSize.gzip)} gzip (loaded on first use)`);
console.log(`  ${mainChunk.path} (start bundle): ${kib(mainChunk.bytes)} raw, ${kib(mainSize.brotli)} Brotli`);
const uiTotal = files.reduce((sum, file) => sum + file.bytes, 0);
console.log(`  build/ui in all: ${kib(uiTotal)} raw, of which the catalogue ${((chunk.bytes / uiTotal) * 100).toFixed(0)} %`);

// Two hosts from one snapshot of build/ui, one without the catalogue's chunk.
rmSync(join(WORK, "ui-with"), { recursive: true, force: true });
rmSync(join(WORK, "ui-without"), { recursive: true, force: true });
cpSync(UI, join(WORK, "ui-with"), { recursive: true });
cpSync(UI, join(WORK, "ui-without"), { recursive: true, filter: (source) => !source.endsWith(chunk.path.split("/").pop()!) });
console.error("building the two hosts for the start figures (incremental after the first run)");
const withBinary = buildHost(join(WORK, "ui-with"), join(WORK, "with"));
const withoutBinary = buildHost(join(WORK, "ui-without"), join(WORK, "without"));
const withBytes = statSync(withBinary).size;
const withoutBytes = statSync(withoutBinary).size;
console.log(`  executable with the catalogue ${mib(withBytes)}, without ${mib(withoutBytes)}: +${kib(withBytes - withoutBytes)}`);

const starts = { with: [] as number[], without: [] as number[] };
for (let round = 0; round < START_RUNS; round++) {
  const order = round % 2 === 0 ? (["with", "without"] as const) : (["without", "with"] as const);
  for (const which of order) starts[which].push(await startToDashboard(which === "with" ? withBinary : withoutBinary));
}
console.log(`\nthe real app under Xvfb, ${START_RUNS} starts each, alternating; process start to dashboard in the document`);
console.log(`  with the catalogue:    ${range(starts.with)}`);
console.log(`  without the catalogue: ${range(starts.without)}`);
console.log(`  difference of the medians: ${(((median(starts.with) - median(starts.without)) / median(starts.without)) * 100).toFixed(1)} %`);

const inApp = await inAppFigures(withBinary, chunkUrl, script);
console.log("\nthe real app's WebKit (where the desktop app searches)");
console.log(`  import of the chunk ${inApp.timing.importMs.toFixed(1)} ms, index ${inApp.timing.indexMs.toFixed(1)} ms`);
console.log(`  search, first time each of ${QUERIES.length} queries: ${p95(inApp.timing.first)}`);
console.log(`    slowest the first time: ${slowest(inApp.timing.first)}`);
console.log(`  search, again (mean of ${REPEATS} each):          ${p95(inApp.timing.again)}`);
console.log(`  resident memory growth of ${inApp.processes.join(" + ")}: ${(inApp.residentGrowthKiB / 1024).toFixed(1)} MiB`);
console.log(`  one bridge round trip ("greet", ${BRIDGE_CALLS} calls): ${p95(inApp.bridge.greet)}`);
console.log(`  one bridge round trip writing a small record ("store.set", ${inApp.bridge.set.length} calls): ${p95(inApp.bridge.set)}`);
console.log(`  twenty "greet" calls sent at once, all answered after: ${inApp.bridge.twentyAtOnce.toFixed(0)} ms (the wait is latency, not work)`);
console.log(
  `  → a database behind the bridge costs at least one round trip per search (median ${median(inApp.bridge.greet).toFixed(2)} ms before any query work); ` +
    `the in-page index answers a query in ${median(inApp.timing.again).toFixed(2)} ms (median, warm), ${median(inApp.timing.first).toFixed(0)} ms the first time (WebKit's clock counts whole ms)`,
);
