import { startApiKeyStore } from "../ai/keys/apiKeyStore";
import { initPlatform, type Platform } from "./platform";
import { loadStore } from "./store/kvStore";
import { bindRootRecords } from "./store/rootRecords";
import { flushPendingWrites } from "./store/writeScheduler";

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
  // Before any view asks whether a key is set; never rejects.
  await startApiKeyStore();
  return { platform, recoveredFile };
}
