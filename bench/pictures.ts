// Progress photos kept apart from the records: 100 photos of about 3 MB in the real
// app, against the same app without photos. Prints the figures side by side.
import { FenrudaApp } from "../e2e/app/fenrudaApp";
import { TestProfile } from "../e2e/app/profile";
import { encodeStoredText } from "../e2e/support/storedRecords";
import { startTimeMs } from "./processTree";

const PHOTOS = 100;

type Photo = { id: number; date: string; url: string };

// Makes `count` different JPEGs of about 3 MB in the page (noise compresses badly) and
// stores each with the command the page's storePicture uses. Answers hashes, sizes, ms.
const STORE_PHOTOS = `
  const [first, count, done] = arguments;
  const canvas = document.createElement("canvas");
  canvas.width = 2000; canvas.height = 1500;
  const context = canvas.getContext("2d");
  const noise = context.createImageData(canvas.width, canvas.height);
  for (let i = 0; i < noise.data.length; i++) noise.data[i] = (i * 2654435761 >>> 24) ^ (Math.random() * 64);
  context.putImageData(noise, 0, 0);
  const send = (cmd, args) => window.webkit.messageHandlers.fenruda.postMessage({ id: 1, cmd, args })
    .then((reply) => { if (reply.error) throw new Error(reply.error.message); return reply.ok; });
  (async () => {
    const hashes = [], sizes = [], putMs = [];
    for (let n = first; n < first + count; n++) {
      context.fillStyle = "#" + (n * 99991 % 0xffffff).toString(16).padStart(6, "0");
      context.fillRect(n * 10 % 1900, 20, 100, 100);
      const base64 = canvas.toDataURL("image/jpeg", 0.97).split(",")[1];
      sizes.push(base64.length * 3 / 4);
      const started = performance.now();
      hashes.push((await send("pictures.put", { mime: "image/jpeg", base64 })).hash);
      putMs.push(performance.now() - started);
    }
    return { hashes, sizes, putMs };
  })().then(done, (e) => done({ error: String(e) }));`;

const median = (values: number[]) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)]!;
const mb = (bytes: number) => `${(bytes / 1024 / 1024).toFixed(1)} MB`;

async function seed(app: FenrudaApp, key: string, value: unknown): Promise<number> {
  const text = encodeStoredText(value);
  const reply = await app.bridge("store.set", { key, value: text });
  if (reply.error) throw new Error(reply.error.message);
  return text.length;
}

// From the process's start to the dashboard's navigation on screen.
async function startToDashboardMs(profile: TestProfile): Promise<number> {
  const app = await FenrudaApp.launch(profile);
  try {
    const shownAt = await app.session.waitFor<number>(
      `return document.querySelector('nav[aria-label="Main"]') ? performance.timeOrigin + performance.now() : 0;`,
      "the dashboard",
      30_000,
    );
    return shownAt - startTimeMs(app.pid()!);
  } finally {
    await app.close();
  }
}

// Opens the photos view and waits until every tile image in the window has loaded.
const FIRST_SCREEN_OF_TILES = `
  const done = arguments[0];
  const nav = document.querySelector('nav[aria-label="Main"]');
  const item = [...nav.querySelectorAll("button")].find((b) => b.textContent.trim() === "Photos" || b.getAttribute("aria-label") === "Photos");
  const started = performance.now();
  item.click();
  const check = () => {
    const images = [...document.querySelectorAll('ul[aria-label="Progress photos"] img')]
      .filter((img) => img.getBoundingClientRect().top < window.innerHeight);
    if (images.length > 0 && images.every((img) => img.complete && img.naturalWidth > 0)) done({ ms: performance.now() - started, tiles: images.length });
    else requestAnimationFrame(check);
  };
  check();`;

// As the user does it, in the photos view: a 3 MB photo chosen in the file input until
// its tile is in the grid, then its delete button until the tile is gone.
const ADD_AND_DELETE_IN_THE_VIEW = `
  const done = arguments[0];
  const tiles = () => document.querySelectorAll('ul[aria-label="Progress photos"] > li');
  const until = (test) => new Promise((ok) => { const check = () => (test() ? ok() : requestAnimationFrame(check)); check(); });
  const canvas = document.createElement("canvas");
  canvas.width = 2000; canvas.height = 1500;
  const context = canvas.getContext("2d");
  const noise = context.createImageData(canvas.width, canvas.height);
  for (let i = 0; i < noise.data.length; i++) noise.data[i] = Math.random() * 255;
  context.putImageData(noise, 0, 0);
  canvas.toBlob(async (blob) => {
    const before = tiles().length;
    const input = document.querySelector('input[type="file"][aria-label="Choose a progress photo"]');
    const chosen = new DataTransfer();
    chosen.items.add(new File([blob], "photo.jpg", { type: "image/jpeg" }));
    input.files = chosen.files;
    const addStarted = performance.now();
    input.dispatchEvent(new Event("change", { bubbles: true }));
    await until(() => tiles().length === before + 1);
    const addMs = performance.now() - addStarted;
    const deleteStarted = performance.now();
    tiles()[0].querySelector('button[aria-label="Delete Photo"]').click();
    await until(() => tiles().length === before);
    done({ addMs, deleteMs: performance.now() - deleteStarted, bytes: blob.size });
  }, "image/jpeg", 0.9);`;

async function addAndDeleteMs(profile: TestProfile) {
  const app = await FenrudaApp.launch(profile);
  try {
    await app.screen.waitForMainLayout();
    await app.screen.goTo("Photos");
    await app.screen.find(`//input[@aria-label="Choose a progress photo"]`);
    const runs = [];
    for (let run = 0; run < 5; run++) runs.push(await app.session.executeAsync<{ addMs: number; deleteMs: number; bytes: number }>(ADD_AND_DELETE_IN_THE_VIEW));
    return runs;
  } finally {
    await app.close();
  }
}

async function photoFigures(profile: TestProfile, withPhotos: boolean) {
  const app = await FenrudaApp.launch(profile);
  try {
    await seed(app, "profile", { name: "Bench", age: 30, weight: 75, height: 180, gender: "male", activityLevel: "1.55", hasCompletedOnboarding: true });
    if (!withPhotos) return null;
    // In batches: one script call may run for 30 s at most.
    const stored = { hashes: [] as string[], sizes: [] as number[], putMs: [] as number[] };
    for (let first = 0; first < PHOTOS; first += 10) {
      const batch = await app.session.executeAsync<typeof stored>(STORE_PHOTOS, first, 10);
      stored.hashes.push(...batch.hashes);
      stored.sizes.push(...batch.sizes);
      stored.putMs.push(...batch.putMs);
    }
    const photos: Photo[] = stored.hashes.map((hash, n) => ({ id: 1_700_000_000_000 + n, date: "2025-03-05", url: `picture:${hash}` }));
    const recordBytes = await seed(app, "progressPhotos", photos);
    const inlineBytes = stored.sizes.reduce((sum, size) => sum + size, 0);
    return { stored, recordBytes, inlineBytes };
  } finally {
    await app.close();
  }
}

async function tilesMs(profile: TestProfile) {
  const app = await FenrudaApp.launch(profile);
  try {
    await app.screen.waitForMainLayout();
    return await app.session.executeAsync<{ ms: number; tiles: number }>(FIRST_SCREEN_OF_TILES);
  } finally {
    await app.close();
  }
}

const empty = new TestProfile();
const full = new TestProfile();
try {
  await photoFigures(empty, false);
  const figures = (await photoFigures(full, true))!;
  const startEmpty = [await startToDashboardMs(empty), await startToDashboardMs(empty), await startToDashboardMs(empty)];
  const startFull = [await startToDashboardMs(full), await startToDashboardMs(full), await startToDashboardMs(full)];
  const inTheView = await addAndDeleteMs(full);
  const firstVisit = await tilesMs(full);
  const laterVisit = await tilesMs(full);
  console.log(`${PHOTOS} photos of ${mb(median(figures.stored.sizes))} (median), ${mb(figures.inlineBytes)} in all, stored apart from the records`);
  console.log(`store one photo (pictures.put, durable; thumbnail made afterwards): median ${median(figures.stored.putMs).toFixed(0)} ms`);
  console.log(`progressPhotos row written per change: ${(figures.recordBytes / 1024).toFixed(1)} KB with references | ${mb((figures.inlineBytes * 4) / 3)} if inline`);
  const spreadOf = (values: number[]) => `median ${median(values).toFixed(0)} ms (${Math.min(...values).toFixed(0)}–${Math.max(...values).toFixed(0)})`;
  console.log(`add one photo of ${mb(median(inTheView.map((run) => run.bytes)))} in the view, file chosen to tile shown, 5 runs: ${spreadOf(inTheView.map((run) => run.addMs))}`);
  console.log(`delete one photo in the view, click to tile gone, 5 runs: ${spreadOf(inTheView.map((run) => run.deleteMs))}`);
  console.log(`start to dashboard, median of 3: ${median(startFull).toFixed(0)} ms with ${PHOTOS} photos | ${median(startEmpty).toFixed(0)} ms without`);
  console.log(`photos view, first screen of tiles: ${firstVisit.ms.toFixed(0)} ms on the first visit (${firstVisit.tiles} tiles in the window) | ${laterVisit.ms.toFixed(0)} ms on the next start`);
} finally {
  empty.remove();
  full.remove();
}
