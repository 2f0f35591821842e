// How soon a change is durable, and how long an unlock takes, in the real app: click to
// the store's answer to the commit for 50 changes, with a fresh profile and with five
// years of history, and the password check at the real iteration count. Prints figures;
// asserts nothing about time.
import { mkdirSync, readFileSync } from "node:fs";
import { createPasswordDigest, DIGEST_ITERATIONS } from "../core/lock/passwordHashing";
import { todayKey } from "../core/store/dates";
import { APP_BINARY } from "../e2e/app/fenrudaApp";
import { TestProfile } from "../e2e/app/profile";
import { BenchApp } from "./benchApp";
import { generateHistory } from "./generateHistory";
import { dayRows, wholeRecordRows, writeDatabase } from "./historyDatabase";
import { ONBOARDED } from "../e2e/support/onboardedProfile";

const CHANGES = 50;
const UNLOCKS = 5;
const { passwordPepper } = JSON.parse(readFileSync(new URL("../build.config.json", import.meta.url), "utf8"));

const sorted = (values: number[]) => [...values].sort((a, b) => a - b);
const median = (values: number[]) => sorted(values)[Math.floor(values.length / 2)];
const figure = (ms: number) => `${ms.toFixed(1)} ms`;

// A profile whose database holds these rows.
function profileWith(rows: Record<string, string>): TestProfile {
  const profile = new TestProfile();
  mkdirSync(profile.appDataDir, { recursive: true });
  writeDatabase(profile.databasePath, rows);
  return profile;
}

// In the page: each click on "Add a glass" timed to the answer of the commit it caused.
const CLICK_TO_COMMIT = `
  const [count, done] = arguments;
  const handler = window.webkit.messageHandlers.fenruda;
  const post = handler.postMessage.bind(handler);
  let answered = null;
  handler.postMessage = (message) => {
    const reply = post(message);
    if (message.cmd === "store.commit" && answered) {
      const settle = answered;
      answered = null;
      reply.then(() => settle(performance.now()));
    }
    return reply;
  };
  (async () => {
    // The same commit without a click or a redraw: the store's own share.
    const bare = [];
    for (let i = 0; i < count; i++) {
      const sent = performance.now();
      await post({ id: 900000 + i, cmd: "store.commit", args: { set: { benchProbe: String(i) }, remove: [] } });
      bare.push(performance.now() - sent);
    }
    const times = [];
    const button = document.querySelector('[aria-label="Add a glass"]');
    for (let i = 0; i < count; i++) {
      const committed = new Promise((resolve) => (answered = resolve));
      const clicked = performance.now();
      button.click();
      times.push((await committed) - clicked);
      await new Promise((resolve) => setTimeout(resolve, 50));
    }
    handler.postMessage = post;
    done({ times, bare });
  })();`;

async function clickToCommit(label: string, rows: Record<string, string>): Promise<void> {
  const profile = profileWith(rows);
  const app = await BenchApp.launch(APP_BINARY, profile);
  try {
    await app.findOne("//button[@aria-label='Add a glass']");
    await new Promise((resolve) => setTimeout(resolve, 2_000)); // past the start's own writes
    const { times, bare } = await app.session.executeAsync<{ times: number[]; bare: number[] }>(CLICK_TO_COMMIT, CHANGES);
    console.log(`click to committed, ${label}: median ${figure(median(times))}, max ${figure(Math.max(...times))} over ${times.length} changes`);
    console.log(`  a bare one-row commit, sent to answered: median ${figure(median(bare))}, max ${figure(Math.max(...bare))}`);
  } finally {
    await app.close();
    profile.remove();
  }
}

// In the page: the password typed, Unlock clicked, until the main layout shows.
const UNLOCK = `
  const [password, done] = arguments;
  const field = document.querySelector('input[placeholder="Password"]');
  const setValue = Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, "value").set;
  setValue.call(field, password);
  field.dispatchEvent(new Event("input", { bubbles: true }));
  const started = performance.now();
  [...document.querySelectorAll("button")].find((b) => b.textContent.trim() === "Unlock").click();
  const poll = () => (document.querySelector('nav[aria-label="Main"]') ? done(performance.now() - started) : setTimeout(poll, 5));
  poll();`;

async function unlockTimes(): Promise<void> {
  const hash = await createPasswordDigest("osprey-7", passwordPepper, DIGEST_ITERATIONS);
  const times: number[] = [];
  for (let i = 0; i < UNLOCKS; i++) {
    const profile = profileWith(wholeRecordRows({ profile: ONBOARDED, passwordLock: { enabled: true, hash } }));
    const app = await BenchApp.launch(APP_BINARY, profile);
    try {
      await app.findOne("//h1[normalize-space()='Application Locked']");
      times.push(await app.session.executeAsync<number>(UNLOCK, "osprey-7"));
    } finally {
      await app.close();
      profile.remove();
    }
  }
  console.log(`unlock at ${DIGEST_ITERATIONS} iterations, click to the main layout: median ${figure(median(times))}, range ${figure(Math.min(...times))}-${figure(Math.max(...times))} over ${UNLOCKS} starts`);
}

console.log("click to committed: from the click in the page to the store's answer reaching the page (the commit is on disk before the answer is sent)");
await clickToCommit("fresh profile", wholeRecordRows({ profile: ONBOARDED }));
await clickToCommit("five years of history", dayRows({ profile: ONBOARDED, logData: generateHistory(todayKey()) }));
await unlockTimes();
