import { startApiKeyStore } from "../ai/keys/apiKeyStore";
import { initPlatform, type Platform } from "./platform";
import { loadStore } from "./store/kvStore";
import { bindRootRecords } from "./store/rootRecords";
import { flushPendingWrites } from "./store/writeScheduler";

const KEY_STATUS_WAIT_MS = 2_000;

export interface BootResult {
  platform: Platform;
  // Set when the durable store could not be read and was kept aside under this name.
  recoveredFile: string | null;
}

// Everything that must happen before the shell mounts: pick the platform, load every
// stored pair once, bind the root records (which writes any missing defaults) and learn
// which AI keys the credential store holds.
export async function boot(): Promise<BootResult> {
  const platform = initPlatform();
  const { recoveredFile } = await loadStore(platform.store);
  bindRootRecords();
  // The host calls this before the window closes, so no change is lost.
  window.__fenrudaFlush = async () => {
    flushPendingWrites();
    await platform.flush();
  };
  // Before any view asks whether a key is set; never rejects. A credential store that
  // is waiting on an unlock prompt must not hold the window back: after a short wait
  // the shell starts and the key status follows when the store answers.
  await Promise.race([startApiKeyStore(), new Promise((resolve) => setTimeout(resolve, KEY_STATUS_WAIT_MS))]);
  return { platform, recoveredFile };
}
