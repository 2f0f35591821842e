import { appendFileSync, chmodSync, existsSync, readdirSync, readFileSync, statSync, writeFileSync } from "node:fs";
import { join } from "node:path";
import { afterEach, expect, it } from "vitest";
import { FenrudaApp } from "./fenrudaApp";
import { TestProfile } from "./profile";

let profile: TestProfile | null = null;
let app: FenrudaApp | null = null;

afterEach(async () => {
  await app?.close();
  app = null;
  profile?.remove();
  profile = null;
});

const backupFolder = () => join(profile!.appDataDir, "backups");
const modeOf = (path: string) => statSync(path).mode & 0o777;

// Folders opened with the desktop's handler are recorded like outside links, by a
// stand-in file manager of the profile.
function installFakeFileManager(made: TestProfile): void {
  const script = join(made.root, "record-folder.sh");
  writeFileSync(script, `#!/bin/sh\nprintf '%s\\n' "$1" >> '${made.openedLog}'\n`);
  chmodSync(script, 0o755);
  writeFileSync(
    join(made.dataHome, "applications", "fenruda-test-files.desktop"),
    ["[Desktop Entry]", "Type=Application", "Name=Test Files", `Exec=${script} %u`, "MimeType=inode/directory;", "NoDisplay=true", ""].join("\n"),
  );
  appendFileSync(join(made.configHome, "mimeapps.list"), "inode/directory=fenruda-test-files.desktop\n");
}

it("keeps backups in the private folder of the profile: written, listed, read back, replaced and removed", async () => {
  profile = new TestProfile();
  app = await FenrudaApp.launch(profile);
  expect(await app.bridge("backup.list", {})).toEqual({ id: 4242, ok: { files: [] } });

  const text = JSON.stringify({ version: "1.0.0", journal: { "2025-03-05": "Zoë 李 Ωμέγα 🍎 — ünïcödé" } }, null, 2);
  expect(await app.bridge("backup.write", { name: "fenruda_backup_2025-03-05.json", text })).toEqual({ id: 4242, ok: null });
  expect(await app.bridge("backup.write", { name: "before-import-2025-03-06.json", text: "{}" })).toEqual({ id: 4242, ok: null });

  const file = join(backupFolder(), "fenruda_backup_2025-03-05.json");
  expect(readFileSync(file, "utf8")).toBe(text);
  expect(modeOf(backupFolder())).toBe(0o700);
  expect(modeOf(file)).toBe(0o600);

  const listed = await app.bridge<{ files: Array<{ name: string; bytes: number; modifiedAt: number }> }>("backup.list", {});
  expect(listed.ok?.files.map(({ name, bytes }) => ({ name, bytes }))).toEqual([
    { name: "before-import-2025-03-06.json", bytes: 2 },
    { name: "fenruda_backup_2025-03-05.json", bytes: Buffer.byteLength(text) },
  ]);
  expect(Math.abs(listed.ok!.files[1].modifiedAt - statSync(file).mtimeMs)).toBeLessThan(1);

  expect(await app.bridge("backup.read", { name: "fenruda_backup_2025-03-05.json" })).toEqual({ id: 4242, ok: { text } });

  expect(await app.bridge("backup.write", { name: "fenruda_backup_2025-03-05.json", text: '{"replaced":true}' })).toEqual({ id: 4242, ok: null });
  expect(readFileSync(file, "utf8")).toBe('{"replaced":true}');
  expect(modeOf(file)).toBe(0o600);

  expect(await app.bridge("backup.remove", { names: ["before-import-2025-03-06.json", "never-written.json"] })).toEqual({ id: 4242, ok: null });
  // No temporary file is left behind by any of it.
  expect(readdirSync(backupFolder())).toEqual(["fenruda_backup_2025-03-05.json"]);
});

it("refuses names that would leave the folder and keeps answering", async () => {
  profile = new TestProfile();
  app = await FenrudaApp.launch(profile);
  for (const name of ["../evil.json", "../../evil.json", "a/b.json", ".hidden.json"]) {
    expect(await app.bridge("backup.write", { name, text: "{}" })).toEqual({
      id: 4242,
      error: { type: "refused", message: `"${name}" is not a backup file name.` },
    });
  }
  expect(existsSync(join(profile.appDataDir, "evil.json"))).toBe(false);
  expect(existsSync(join(profile.dataHome, "evil.json"))).toBe(false);
  expect(await app.bridge("backup.read", { name: "../fenruda.db" })).toEqual({
    id: 4242,
    error: { type: "refused", message: '"../fenruda.db" is not a backup file name.' },
  });
  expect(await app.bridge("backup.read", { name: "missing.json" })).toEqual({
    id: 4242,
    error: { type: "refused", message: 'There is no backup named "missing.json".' },
  });
  expect(await app.bridge("backup.write", { name: "ok.json", text: "{}" })).toEqual({ id: 4242, ok: null });
});

it("shows the backup folder with the desktop's file manager, making it first", async () => {
  profile = new TestProfile();
  installFakeFileManager(profile);
  app = await FenrudaApp.launch(profile);
  expect(await app.bridge("backup.openFolder", {})).toEqual({ id: 4242, ok: null });
  expect(modeOf(backupFolder())).toBe(0o700);
  // GIO hands a local folder to a handler as its path.
  await expect.poll(() => profile!.openedUrls(), { timeout: 10_000 }).toEqual([backupFolder()]);
});
