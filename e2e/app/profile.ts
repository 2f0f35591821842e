import { mkdtempSync, mkdirSync, writeFileSync, chmodSync, readFileSync, existsSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";

// A throwaway user profile: its own XDG folders, and a fake default handler for
// outside links that records each URL instead of starting a browser.
export class TestProfile {
  readonly root = mkdtempSync(join(tmpdir(), "fenruda-e2e-"));
  readonly dataHome = join(this.root, "data");
  readonly configHome = join(this.root, "config");
  readonly cacheHome = join(this.root, "cache");
  readonly openedLog = join(this.root, "opened-urls.txt");

  // `extraEnv` is added to the app's environment, e.g. a private D-Bus session bus.
  constructor(private readonly extraEnv: NodeJS.ProcessEnv = {}) {
    for (const dir of [this.dataHome, this.configHome, this.cacheHome]) mkdirSync(dir, { recursive: true });
    this.installFakeOpener();
  }

  get appDataDir(): string {
    return join(this.dataHome, "io.fenruda.Fenruda");
  }

  get databasePath(): string {
    return join(this.appDataDir, "fenruda.db");
  }

  env(): NodeJS.ProcessEnv {
    return {
      ...process.env,
      XDG_DATA_HOME: this.dataHome,
      XDG_CONFIG_HOME: this.configHome,
      XDG_CACHE_HOME: this.cacheHome,
      HOME: this.root,
      NO_AT_BRIDGE: "1",
      ...this.extraEnv,
    };
  }

  openedUrls(): string[] {
    if (!existsSync(this.openedLog)) return [];
    return readFileSync(this.openedLog, "utf8").split("\n").filter(Boolean);
  }

  remove(): void {
    // Web processes may still be finishing writes to the cache folder for a moment;
    // a leftover temporary folder is not worth failing a test for.
    try {
      rmSync(this.root, { recursive: true, force: true, maxRetries: 10, retryDelay: 200 });
    } catch (error) {
      console.warn(`Could not remove ${this.root}:`, error);
    }
  }

  private installFakeOpener(): void {
    const script = join(this.root, "record-url.sh");
    writeFileSync(script, `#!/bin/sh\nprintf '%s\\n' "$1" >> '${this.openedLog}'\n`);
    chmodSync(script, 0o755);
    const applications = join(this.dataHome, "applications");
    mkdirSync(applications, { recursive: true });
    const schemes = ["http", "https", "mailto", "tel"].map((s) => `x-scheme-handler/${s}`);
    writeFileSync(
      join(applications, "fenruda-test-opener.desktop"),
      ["[Desktop Entry]", "Type=Application", "Name=Test Opener", `Exec=${script} %u`, `MimeType=${schemes.join(";")};`, "NoDisplay=true", ""].join("\n"),
    );
    writeFileSync(
      join(this.configHome, "mimeapps.list"),
      ["[Default Applications]", ...schemes.map((s) => `${s}=fenruda-test-opener.desktop`), ""].join("\n"),
    );
  }
}
