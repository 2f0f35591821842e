import { spawnSync, type SpawnSyncReturns } from "node:child_process";
import { cpSync, existsSync, mkdirSync, mkdtempSync, readFileSync, readdirSync, rmSync, statSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { dirname, join, relative, resolve } from "node:path";
import { afterAll, afterEach, beforeAll, describe, expect, it } from "vitest";
import { APP_BINARY, FenrudaApp } from "./fenrudaApp";
import { TestProfile } from "./profile";

// The install script with the program already built, as `make install` runs it.
const ROOT = resolve(import.meta.dirname, "../..");
const INSTALL = join(ROOT, "packaging/install.sh");
const UNINSTALL = join(ROOT, "packaging/uninstall.sh");
const BUILD = dirname(APP_BINARY);
const APP_ID = "io.fenruda.Fenruda";
const ICON_SIZES = [16, 24, 32, 48, 64, 128, 256, 512];
const VERSION = JSON.parse(readFileSync(join(ROOT, "package.json"), "utf8")).version as string;

function run(script: string, env: { DESTDIR?: string; PREFIX: string }): SpawnSyncReturns<string> {
  return spawnSync(script, [], { env: { ...process.env, BUILD, ...env }, encoding: "utf8" });
}

function tool(command: string, ...args: string[]): SpawnSyncReturns<string> {
  return spawnSync(command, args, { encoding: "utf8" });
}

// Every path below `root`, folders marked with a trailing slash.
function tree(root: string): string[] {
  const found: string[] = [];
  const walk = (dir: string) => {
    for (const entry of readdirSync(dir, { withFileTypes: true })) {
      const path = join(dir, entry.name);
      found.push(relative(root, path) + (entry.isDirectory() ? "/" : ""));
      if (entry.isDirectory()) walk(path);
    }
  };
  walk(root);
  return found.sort();
}

function desktopEntry(path: string): Record<string, string> {
  const lines = readFileSync(path, "utf8").split("\n");
  return Object.fromEntries(lines.filter((l) => /^[A-Za-z]+=/.test(l)).map((l) => [l.slice(0, l.indexOf("=")), l.slice(l.indexOf("=") + 1)]));
}

// Width and height from a PNG's header, or null for anything that is not a PNG.
function pngSize(path: string): { width: number; height: number } | null {
  const bytes = readFileSync(path);
  const signature = Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]);
  if (bytes.length < 24 || !bytes.subarray(0, 8).equals(signature) || bytes.toString("latin1", 12, 16) !== "IHDR") return null;
  return { width: bytes.readUInt32BE(16), height: bytes.readUInt32BE(20) };
}

describe("installing into a staging folder with PREFIX=/usr", () => {
  const destdir = mkdtempSync(join(tmpdir(), "fenruda-install-"));
  const usr = join(destdir, "usr");
  const foreign = join(usr, "share/applications/someone-else.desktop");
  let before: string[];
  let app: FenrudaApp | null = null;
  let profile: TestProfile | null = null;

  beforeAll(() => {
    // Something already there that is not ours: it must survive an uninstall.
    mkdirSync(dirname(foreign), { recursive: true });
    writeFileSync(foreign, "[Desktop Entry]\nType=Application\nName=Other\nExec=other\n");
    before = tree(destdir);
    const installed = run(INSTALL, { DESTDIR: destdir, PREFIX: "/usr" });
    expect(installed.status, installed.stderr).toBe(0);
  });

  afterEach(async () => {
    await app?.close();
    app = null;
    profile?.remove();
    profile = null;
  });

  afterAll(() => rmSync(destdir, { recursive: true, force: true }));

  it("installs a desktop entry and AppStream metadata that the validators accept", () => {
    const desktop = tool("desktop-file-validate", join(usr, `share/applications/${APP_ID}.desktop`));
    expect(desktop.status, desktop.stdout + desktop.stderr).toBe(0);
    // It reports warnings and hints with status 0 too; a clean entry has none.
    expect(desktop.stdout + desktop.stderr).toBe("");

    const metainfo = join(usr, `share/metainfo/${APP_ID}.metainfo.xml`);
    const appstream = tool("appstreamcli", "validate", "--no-net", metainfo);
    expect(appstream.status, appstream.stdout + appstream.stderr).toBe(0);
    expect(appstream.stdout).not.toMatch(/^[EW]:/m);
    // The release carries the one version of the program, filled in at build time.
    expect(readFileSync(metainfo, "utf8")).toMatch(new RegExp(`<release version="${VERSION.replaceAll(".", "\\.")}" date="\\d{4}-\\d\\d-\\d\\d"/>`));
    expect(readFileSync(metainfo, "utf8")).not.toMatch(/@[A-Z]+@/);
  });

  it("shows screenshots that are the repository's docs/ pictures at their stated size", () => {
    const metainfo = readFileSync(join(usr, `share/metainfo/${APP_ID}.metainfo.xml`), "utf8");
    const images = [...metainfo.matchAll(/<image type="source" width="(\d+)" height="(\d+)">https:\/\/[^<]*\/([^/<]+)<\/image>/g)];
    expect(images.length).toBeGreaterThan(0);
    for (const [, width, height, name] of images) {
      expect(pngSize(join(ROOT, "docs", name)), name).toEqual({ width: Number(width), height: Number(height) });
    }
  });

  it.each(ICON_SIZES)("installs the %i px icon as a PNG of that size", (size) => {
    const entry = desktopEntry(join(usr, `share/applications/${APP_ID}.desktop`));
    expect(pngSize(join(usr, `share/icons/hicolor/${size}x${size}/apps/${entry.Icon}.png`))).toEqual({ width: size, height: size });
  });

  it("puts the icon the entry names where an icon theme finds it", () => {
    const { Icon } = desktopEntry(join(usr, `share/applications/${APP_ID}.desktop`));
    expect(Icon).toBe(APP_ID);
    const scalable = join(usr, `share/icons/hicolor/scalable/apps/${Icon}.svg`);
    expect(readFileSync(scalable, "utf8")).toMatch(/<svg[\s>]/);
    // GTK's own indexer, on a copy so the installed tree stays as installed.
    const theme = mkdtempSync(join(tmpdir(), "fenruda-icons-"));
    try {
      cpSync(join(usr, "share/icons/hicolor"), theme, { recursive: true });
      const indexed = tool("gtk-update-icon-cache", "--force", "--ignore-theme-index", theme);
      expect(indexed.status, indexed.stderr).toBe(0);
      expect(tool("gtk-update-icon-cache", "--validate", theme).status).toBe(0);
      expect(readFileSync(join(theme, "icon-theme.cache")).includes(Buffer.from(Icon))).toBe(true);
    } finally {
      rmSync(theme, { recursive: true, force: true });
    }
  });

  it("starts the installed program the way the menu entry does, in a window the entry claims, with its icon", async () => {
    const entry = desktopEntry(join(usr, `share/applications/${APP_ID}.desktop`));
    expect(entry.Terminal).toBe("false");
    // A menu runs Exec's program from PATH, which holds PREFIX/bin.
    const [program, ...rest] = entry.Exec.split(" ");
    expect(rest.filter((arg) => !/^%[fFuUick]$/.test(arg))).toEqual([]);
    const binary = join(usr, "bin", program);
    expect(statSync(binary).mode & 0o111).not.toBe(0);

    // The menu's session sees the prefix's share folder among its data folders.
    const dataDirs = process.env.XDG_DATA_DIRS || "/usr/local/share:/usr/share";
    profile = new TestProfile({ XDG_DATA_DIRS: `${join(usr, "share")}:${dataDirs}` });
    app = await FenrudaApp.launch(profile, { binary });
    expect(await app.session.execute("return document.title")).toBe("Fenruda");
    expect(app.pid(), "the installed copy is the one running").not.toBeNull();

    // The desktop ties the window to the entry through its WM_CLASS, and GTK gives the
    // window the pixels of the icon it found by name in the icon theme.
    const windows = [...tool("xwininfo", "-root", "-tree").stdout.matchAll(/(0x[0-9a-f]+) "Fenruda": \("([^"]*)" "([^"]*)"\)/g)];
    const claimed = windows.filter(([, , instance, windowClass]) => [instance, windowClass].includes(entry.StartupWMClass));
    expect(claimed.length, windows.map((w) => w[0]).join("\n")).toBeGreaterThan(0);
    const icons = claimed.map(([, id]) => tool("xprop", "-id", id, "_NET_WM_ICON").stdout);
    expect(icons.some((icon) => /Icon \(\d+ x \d+\)/.test(icon)), icons.join("\n")).toBe(true);
  });

  it("installs again over the first install", () => {
    const again = run(INSTALL, { DESTDIR: destdir, PREFIX: "/usr" });
    expect(again.status, again.stderr).toBe(0);
    expect(pngSize(join(usr, `share/icons/hicolor/48x48/apps/${APP_ID}.png`))).toEqual({ width: 48, height: 48 });
  });

  // Last: it takes the installed tree away.
  it("uninstalls everything it installed and nothing else", () => {
    expect(tree(destdir)).toContain("usr/bin/fenruda");
    const removed = run(UNINSTALL, { DESTDIR: destdir, PREFIX: "/usr" });
    expect(removed.status, removed.stderr).toBe(0);
    expect(tree(destdir)).toEqual(before);
    expect(existsSync(foreign)).toBe(true);
  });
});

describe("where it cannot install", () => {
  const scratch = mkdtempSync(join(tmpdir(), "fenruda-install-bad-"));
  const aFile = join(scratch, "a-file");
  writeFileSync(aFile, "");
  afterAll(() => rmSync(scratch, { recursive: true, force: true }));

  it.each([
    { what: "a prefix below a device file", env: { PREFIX: "/dev/null/x" }, path: "/dev/null/x" },
    { what: "a prefix below a plain file", env: { PREFIX: join(aFile, "x") }, path: join(aFile, "x") },
    { what: "a staging folder below a plain file", env: { DESTDIR: aFile, PREFIX: "/usr" }, path: join(aFile, "usr") },
  ])("refuses $what with one clear message and a failing status", ({ env, path }) => {
    const result = run(INSTALL, env);
    expect(result.status).not.toBe(0);
    expect(result.stderr.trim()).toBe(
      `fenruda install: cannot write ${path} (Not a directory). Choose a PREFIX you can write to, e.g. 'make install PREFIX=$HOME/.local', or run it as root.`,
    );
  });

  it("stops part-way at a file in the way, and uninstall still removes what it had put there", () => {
    const blocked = join(scratch, "blocked");
    mkdirSync(join(blocked, "usr/share"), { recursive: true });
    writeFileSync(join(blocked, "usr/share/man"), "");
    const before = tree(blocked);

    const result = run(INSTALL, { DESTDIR: blocked, PREFIX: "/usr" });
    expect(result.status).not.toBe(0);
    expect(result.stderr).toMatch(new RegExp(`^fenruda install: cannot write ${blocked}/usr/share/man/man1 \\(Not a directory\\)\\.`));
    expect(existsSync(join(blocked, "usr/bin/fenruda"))).toBe(true);

    const removed = run(UNINSTALL, { DESTDIR: blocked, PREFIX: "/usr" });
    expect(removed.status, removed.stderr).toBe(0);
    expect(tree(blocked)).toEqual(before);
  });

  it("removes nothing when the manifest names a path outside the prefix", () => {
    const prefix = join(scratch, "damaged");
    const outside = join(scratch, "keep-me");
    writeFileSync(outside, "");
    mkdirSync(join(prefix, "share/fenruda"), { recursive: true });
    mkdirSync(join(prefix, "bin"));
    writeFileSync(join(prefix, "bin/fenruda"), "");
    writeFileSync(join(prefix, "share/fenruda/install-manifest"), "f bin/fenruda\nf ../keep-me\n");

    const result = run(UNINSTALL, { PREFIX: prefix });
    expect(result.status).not.toBe(0);
    expect(result.stderr).toMatch(/not a path below .*'f \.\.\/keep-me'; nothing was removed/);
    expect([existsSync(outside), existsSync(join(prefix, "bin/fenruda"))]).toEqual([true, true]);
  });

  it.each([
    { what: "a relative PREFIX", script: INSTALL, env: { PREFIX: "usr/local" }, message: /PREFIX must be an absolute path, got 'usr\/local'/ },
    { what: "uninstalling where nothing was installed", script: UNINSTALL, env: { DESTDIR: scratch, PREFIX: "/opt/none" }, message: /nothing to remove/ },
  ])("says so for $what", ({ script, env, message }) => {
    const result = run(script, env);
    expect(result.status).not.toBe(0);
    expect(result.stderr).toMatch(message);
  });
});
