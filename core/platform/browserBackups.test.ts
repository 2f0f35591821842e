import { afterEach, describe, expect, it, vi } from "vitest";
import { memoryPlatform } from "../testing/memoryPlatform";
import { browserBackups } from "./browserBackups";
import { BridgeError } from "./commands";
import type { BackupPort } from "./platform";

const longest = `${"a".repeat(100)}.json`;
const tooLong = `${"a".repeat(101)}.json`;

// Both page-side folders answer as the host's does.
const ports: Array<[string, () => BackupPort]> = [
  ["browser", () => browserBackups()],
  ["memory", () => memoryPlatform().platform.backups],
];

afterEach(() => {
  vi.useRealTimers();
});

describe.each(ports)("%s backups", (_kind, makePort) => {
  it.each(["../x.json", "a/b.json", "a\\b.json", ".hidden.json", "x.txt", "x.JSON", "", tooLong, "a\0b.json", "x.json\n", "café.json"])(
    "refuses the name %j in every call",
    async (name) => {
      const port = makePort();
      const refusal = { name: "BridgeError", type: "refused", message: `"${name}" is not a backup file name.` };
      await expect(port.write(name, "{}")).rejects.toMatchObject(refusal);
      await expect(port.read(name)).rejects.toMatchObject(refusal);
      await expect(port.remove(["ok.json", name])).rejects.toMatchObject(refusal);
      expect(await port.list()).toEqual([]);
    },
  );

  it("keeps what was written, newest first, and forgets what was removed", async () => {
    vi.useFakeTimers();
    const port = makePort();
    vi.setSystemTime(1_000);
    await port.write("a.json", "{}");
    await port.write(longest, "{}");
    vi.setSystemTime(2_000);
    await port.write("b.json", '{"note":"Zoë 李"}');
    await port.write("a.json", "[1]");
    expect(await port.list()).toEqual([
      { name: "b.json", bytes: 19, modifiedAt: 2_000 },
      { name: "a.json", bytes: 3, modifiedAt: 2_000 },
      { name: longest, bytes: 2, modifiedAt: 1_000 },
    ]);
    expect(await port.read("b.json")).toBe('{"note":"Zoë 李"}');
    await port.remove(["b.json", "never.json"]);
    expect((await port.list()).map((file) => file.name)).toEqual(["a.json", longest]);
    await expect(port.read("b.json")).rejects.toMatchObject({ type: "refused", message: 'There is no backup named "b.json".' });
  });
});

describe("browser backups", () => {
  it("last for the session only and have no folder to show", async () => {
    const port = browserBackups();
    expect(port.durable).toBe(false);
    const opened = port.openFolder();
    await expect(opened).rejects.toBeInstanceOf(BridgeError);
    await expect(opened).rejects.toMatchObject({ type: "unavailable", message: "Backups are kept in a folder only by the desktop app." });
  });
});

describe("memory platform backups", () => {
  it("a failing write rejects with the set error and leaves the older copy", async () => {
    const { platform, state } = memoryPlatform();
    await platform.backups.write("auto.json", "old");
    state.failBackupWrite = new BridgeError("store", "The disk is full.");
    await expect(platform.backups.write("auto.json", "new")).rejects.toThrow("The disk is full.");
    expect(state.backups.get("auto.json")?.text).toBe("old");
  });

  it("counts the folder being shown", async () => {
    const { platform, state } = memoryPlatform();
    await platform.backups.openFolder();
    await platform.backups.openFolder();
    expect(state.openedBackupFolder).toBe(2);
  });
});
