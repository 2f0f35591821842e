import { statSync } from "node:fs";
import { APP_BINARY, FenrudaApp } from "../e2e/app/fenrudaApp";
import { TestProfile } from "../e2e/app/profile";
import { commandName, processTree, residentKiB, startTimeMs } from "./processTree";

const RUNS = 3;
const RECORD_BYTES = 5 * 1024 * 1024;

function median(values: number[]): number {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
}

async function measureOnce() {
  const profile = new TestProfile();
  const app = await FenrudaApp.launch(profile);
  try {
    const pid = app.pid()!;
    const paintEpochMs = await app.session.waitFor<number>(
      `const paint = performance.getEntriesByType("paint").find((p) => p.name === "first-contentful-paint");
       return paint ? performance.timeOrigin + paint.startTime : 0;`,
      "the first paint",
    );
    const firstPaintMs = paintEpochMs - startTimeMs(pid);
    await new Promise((r) => setTimeout(r, 3_000)); // past the splash, settled
    const tree = processTree(pid);
    const memory = tree.map((p) => ({ name: commandName(p), kib: residentKiB(p) }));
    const writeMs = await app.session.executeAsync<number>(
      `const done = arguments[1];
       const value = "x".repeat(arguments[0]);
       const started = performance.now();
       window.webkit.messageHandlers.fenruda.postMessage({ id: 1, cmd: "store.set", args: { key: "benchRecord", value } })
         .then(() => done(performance.now() - started), () => done(-1));`,
      RECORD_BYTES,
    );
    return { firstPaintMs, memory, writeMs };
  } finally {
    await app.close();
    profile.remove();
  }
}

const runs = [];
for (let i = 0; i < RUNS; i++) runs.push(await measureOnce());

const totalKiB = runs.map((r) => r.memory.reduce((sum, p) => sum + p.kib, 0));
console.log(`runs: ${RUNS} (median shown), started by WebKitWebDriver under Xvfb`);
console.log(`process start to first paint of the splash: ${median(runs.map((r) => r.firstPaintMs)).toFixed(0)} ms`);
console.log(`resident memory, host and web processes: ${(median(totalKiB) / 1024).toFixed(1)} MiB`);
for (const p of runs[0].memory) console.log(`  ${p.name}: ${(p.kib / 1024).toFixed(1)} MiB`);
console.log(`executable size: ${(statSync(APP_BINARY).size / 1024 / 1024).toFixed(2)} MiB`);
console.log(`write a 5 MB record through the bridge: ${median(runs.map((r) => r.writeMs)).toFixed(1)} ms`);
