import { migrateInlinePictures } from "./pictures";
import { initPlatform, type Platform, type RecoveryReason } from "./platform";
import type { StartTask } from "./shell/featureDescription";
import { loadStore } from "./store/kvStore";
import { bindRootRecords } from "./store/rootRecords";
import { watchSaveProblems } from "./notifications/saveProblems";
import { saveBeforeClose, saveEverything } from "./store/closeGuard";
import { flushPendingWrites } from "./store/writeScheduler";

const START_TASKS_WAIT_MS = 2_000;

export interface BootResult {
  platform: Platform;
  // Set when the durable store's data was kept aside under this name at start, and why.
  recoveredFile: string | null;
  recoveredReason: RecoveryReason | null;
  // Settles when the start tasks are done, or after a short wait for one that waits.
  startTasks: Promise<void>;
}

// Everything that must happen before the shell mounts: pick the platform, load every
// stored pair once and bind the root records (which writes any missing defaults). The
// start tasks (moving inline pictures out of the records, and the features' own, such as
// learning which AI keys the credential store holds) start here and run behind the splash.
export async function boot(startTasks: readonly StartTask[]): Promise<BootResult> {
  const platform = initPlatform();
  const { recoveredFile, recoveredReason } = await loadStore(platform.store);
  bindRootRecords();
  watchSaveProblems();
  // The host calls this with "close" before the window closes, so no change is lost;
  // false then holds the close back and shows why. Tests call it to let writes land.
  window.__fenrudaFlush = (purpose) =>
    purpose === "close" ? saveBeforeClose(() => platform.flush()) : saveEverything(() => platform.flush());
  // A hidden page's timers may wait; what is pending goes before the window hides.
  document.addEventListener("visibilitychange", () => {
    if (document.hidden) flushPendingWrites();
  });
  // The tasks never reject. One that waits, e.g. on the credential store's unlock prompt,
  // must not hold the window back: after a short wait the splash ends and the task's
  // result follows when it is done.
  // Pictures still kept inline by an earlier version move to the picture store; they show
  // as they are until then.
  const tasks = Promise.all([migrateInlinePictures(), ...startTasks.map((task) => task())]);
  const waited = new Promise<void>((resolve) => setTimeout(resolve, START_TASKS_WAIT_MS));
  return { platform, recoveredFile, recoveredReason, startTasks: Promise.race([tasks.then(() => {}), waited]) };
}
