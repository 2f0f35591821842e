// Backup export and import over five years of history (food log, workouts, weights,
// journal, meal plan) and 100 progress photos of about 1.5 MB. (The system's file dialogs
// read and write at most 256 MB, so a backup must stay below that: 100 photos of 3 MB,
// inlined as Base64, would not.)
// In Node, over the in-memory platform: the page's own work of building the text and of
// parsing and checking a file. (Storing the pictures of an import is left to the real app:
// Node's Base64 lacks the engine's own and would dominate.) In the real app (run under a virtual
// display): the Export button to its toast, and in a second profile the Import button to
// the confirmation and the confirmation to the toast, as the user waits for them.
import { copyFileSync, mkdirSync, readdirSync, statSync } from "node:fs";
import { join } from "node:path";
import { performance } from "node:perf_hooks";
import { bytesToBase64 } from "../core/platform/dataUrlParts";
import { todayKey } from "../core/store/dates";
import { rootRecord } from "../core/store/rootRecords";
import { bindRecordsWith } from "../core/testing/records";
import { FenrudaApp } from "../e2e/app/fenrudaApp";
import { TestProfile } from "../e2e/app/profile";
import { encodeStoredText } from "../e2e/support/storedRecords";
import { buildBackupText } from "../settings/data/backup/backupDocument";
import { checkBackupText } from "../settings/data/backup/backupFile";
import { spread } from "./browserBench";
import { generateHistory, generateWorkoutHistory } from "./generateHistory";
import { dayRows, writeDatabase } from "./historyDatabase";
import { ONBOARDED } from "../e2e/support/onboardedProfile";

const PHOTOS = 100;
const PHOTO_BYTES = 1.5 * 1024 * 1024;
const NODE_SAMPLES = 5;

const today = todayKey();
const days = 1826;
const logData = generateHistory(today, days);
const dayList = Object.keys(logData);
const history = {
  logData,
  workoutLog: generateWorkoutHistory(today, days),
  weightLog: Object.fromEntries(dayList.map((day, i) => [day, 80 - (i % 50) / 10])),
  journal: Object.fromEntries(dayList.map((day, i) => [day, { note: `Day ${i}: a walk, some reading, an early night.`, mood: "happy" }])),
  mealPlan: Object.fromEntries(dayList.map((day) => [day, { lunch: [{ name: "Soup", calories: 300 }] }])),
};
const mib = (bytes: number) => `${(bytes / 2 ** 20).toFixed(1)} MiB`;

// --- the page's work, in Node ---------------------------------------------------------
// JPEG-looking bytes: only the first bytes and the length matter to the picture store here.
function photoUrl(n: number): string {
  const bytes = new Uint8Array(PHOTO_BYTES);
  for (let i = 0; i < bytes.length; i += 997) bytes[i] = (i * 31 + n) & 0xff;
  bytes.set([0xff, 0xd8, 0xff, 0xe0, n & 0xff, n >> 8]);
  return `data:image/jpeg;base64,${bytesToBase64(bytes)}`;
}
const photos = Array.from({ length: PHOTOS }, (_, n) => ({ id: 1_700_000_000_000 + n, date: dayList[n * 18]!, url: photoUrl(n) }));

const buildMs: number[] = [];
const checkMs: number[] = [];
let textBytes = 0;
for (let sample = -1; sample < NODE_SAMPLES; sample++) {
  // Pictures in the store, records naming them, as the app holds them.
  const source = await bindRecordsWith(history);
  const refs = [];
  for (const photo of photos) {
    const parts = photo.url.split(",");
    const hash = await source.platform.pictures.put({ mime: "image/jpeg", bytes: Buffer.from(parts[1]!, "base64") as unknown as Uint8Array<ArrayBuffer> });
    refs.push({ ...photo, url: `picture:${hash}` });
  }
  rootRecord("progressPhotos").set(refs);
  let started = performance.now();
  const text = await buildBackupText(new Date());
  const built = performance.now() - started;
  textBytes = Buffer.byteLength(text);

  started = performance.now();
  const checked = checkBackupText(text);
  const checkedIn = performance.now() - started;
  if ("refusal" in checked) throw new Error(checked.refusal);
  if (sample >= 0) {
    buildMs.push(built);
    checkMs.push(checkedIn);
  }
}
console.log(`backup over ${days} days of history and ${PHOTOS} photos of ${mib(PHOTO_BYTES)}: a text of ${mib(textBytes)}`);
console.log(`  Node, building the text (pictures inlined): ${spread(buildMs)}`);
console.log(`  Node, parsing and checking a file: ${spread(checkMs)}`);

// --- the real app -----------------------------------------------------------------------
// Makes `count` different JPEGs of about 1.5 MB in the page (noise compresses badly) and
// stores each with the command the page's storePicture uses. Answers the hashes.
const STORE_PHOTOS = `
  const [first, count, done] = arguments;
  const canvas = document.createElement("canvas");
  canvas.width = 1400; canvas.height = 1050;
  const context = canvas.getContext("2d");
  const noise = context.createImageData(canvas.width, canvas.height);
  for (let i = 0; i < noise.data.length; i++) noise.data[i] = (i * 2654435761 >>> 24) ^ (Math.random() * 64);
  context.putImageData(noise, 0, 0);
  const send = (cmd, args) => window.webkit.messageHandlers.fenruda.postMessage({ id: 1, cmd, args })
    .then((reply) => { if (reply.error) throw new Error(reply.error.message); return reply.ok; });
  (async () => {
    const hashes = [], sizes = [];
    for (let n = first; n < first + count; n++) {
      context.fillStyle = "#" + (n * 99991 % 0xffffff).toString(16).padStart(6, "0");
      context.fillRect(n * 10 % 1300, 20, 100, 100);
      const base64 = canvas.toDataURL("image/jpeg", 0.97).split(",")[1];
      sizes.push(base64.length * 3 / 4);
      hashes.push((await send("pictures.put", { mime: "image/jpeg", base64 })).hash);
    }
    return { hashes, sizes };
  })().then(done, (e) => done({ error: String(e) }));`;

const TOAST_SHOWN = `return !!document.querySelector("[role=status][data-toast-type][aria-hidden=false]")?.innerText.includes(arguments[0])`;

async function until<T>(probe: () => Promise<T | null | false>, what: string, timeoutMs = 300_000): Promise<T> {
  const deadline = Date.now() + timeoutMs;
  for (;;) {
    const value = await probe();
    if (value) return value;
    if (Date.now() > deadline) throw new Error(`Timed out waiting for ${what}`);
    await new Promise((resolve) => setTimeout(resolve, 20));
  }
}

async function launchOnDataManagement(profile: TestProfile, folder: string, seed: (app: FenrudaApp) => Promise<void>): Promise<FenrudaApp> {
  const app = await FenrudaApp.launch(profile, { args: [`--automation-files=${folder}`] });
  await seed(app);
  await app.session.execute("location.reload()");
  await app.screen.waitForMainLayout();
  await app.screen.openSettings("Data Management");
  await app.screen.waitForText("Manage Your Data");
  return app;
}

const clickButton = (app: FenrudaApp, name: string) => app.screen.click(`//*[@data-view='settings']//button[normalize-space()='${name}']`);
const toastShown = (app: FenrudaApp, text: string) => until(() => app.session.execute<boolean>(TOAST_SHOWN, text), text);

const photoSizes: number[] = [];
const source = new TestProfile();
const target = new TestProfile();
try {
  const sourceFolder = join(source.root, "chosen");
  const targetFolder = join(target.root, "chosen");
  mkdirSync(sourceFolder);
  mkdirSync(targetFolder);
  mkdirSync(source.appDataDir, { recursive: true });
  writeDatabase(source.databasePath, dayRows({ profile: ONBOARDED, ...history }));

  let app = await launchOnDataManagement(source, sourceFolder, async (started) => {
    const hashes: string[] = [];
    // In batches: one script call may run for 30 s at most.
    for (let first = 0; first < PHOTOS; first += 10) {
      const batch = await started.session.executeAsync<{ hashes: string[]; sizes: number[] }>(STORE_PHOTOS, first, 10);
      hashes.push(...batch.hashes);
      photoSizes.push(...batch.sizes);
    }
    const record = hashes.map((hash, n) => ({ id: 1_700_000_000_000 + n, date: dayList[n * 18], url: `picture:${hash}` }));
    const reply = await started.bridge("store.set", { key: "progressPhotos", value: encodeStoredText(record) });
    if (reply.error) throw new Error(reply.error.message);
  });
  let started = performance.now();
  await clickButton(app, "Export");
  await toastShown(app, "Data export started!");
  const exportMs = performance.now() - started;
  await app.close();
  const [fileName] = readdirSync(sourceFolder);
  const fileBytes = statSync(join(sourceFolder, fileName!)).size;
  copyFileSync(join(sourceFolder, fileName!), join(targetFolder, fileName!));

  app = await launchOnDataManagement(target, targetFolder, async (started) => {
    await started.bridge("store.set", { key: "profile", value: encodeStoredText(ONBOARDED) });
  });
  started = performance.now();
  await clickButton(app, "Import");
  await until(() => app.session.alertText().catch(() => null), "the confirmation");
  const toConfirmMs = performance.now() - started;
  started = performance.now();
  await app.session.acceptAlert();
  await toastShown(app, "Data successfully imported!");
  const toToastMs = performance.now() - started;
  await app.close();

  console.log(`  real app, ${PHOTOS} photos of ${mib(photoSizes.reduce((sum, size) => sum + size, 0) / PHOTOS)} on average`);
  console.log(`  real app, Export clicked to "Data export started!" (${mib(fileBytes)} written through the save dialog): ${exportMs.toFixed(0)} ms`);
  console.log(`  real app, Import clicked to the confirmation (file read, parsed, checked): ${toConfirmMs.toFixed(0)} ms`);
  console.log(`  real app, confirmed to "Data successfully imported!" (safety copy, ${PHOTOS} pictures stored, records set): ${toToastMs.toFixed(0)} ms`);
} finally {
  source.remove();
  target.remove();
}
