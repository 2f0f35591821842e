import { spawn, spawnSync, type ChildProcess } from "node:child_process";
import { mkdirSync } from "node:fs";
import { join } from "node:path";
import type { TestProfile } from "./profile";

// Unlocks the login keyring; the same one opens it again after a restart.
const LOGIN_PASSWORD = "fenruda-e2e";

// gnome-keyring's Secret Service on the profile's private session bus, keeping its login
// keyring in the profile's data folder (keyrings/), so it outlives a restart of the app
// or of the daemon itself. The daemon runs in the foreground as our child, so stop()
// ends exactly it; it also ends on its own when the bus goes away.
export class TestKeyring {
  private constructor(
    private readonly child: ChildProcess,
    private readonly env: NodeJS.ProcessEnv,
  ) {}

  // The profile must carry DBUS_SESSION_BUS_ADDRESS of a private bus.
  static async start(profile: TestProfile): Promise<TestKeyring> {
    const profileEnv = profile.env();
    if (!profileEnv.DBUS_SESSION_BUS_ADDRESS?.startsWith("unix:")) throw new Error("TestKeyring needs a profile with a private session bus");
    // Its own runtime folder: the daemon looks for a running one through a socket there.
    const runtimeDir = join(profile.root, "keyring-runtime");
    mkdirSync(runtimeDir, { recursive: true, mode: 0o700 });
    const env = { ...profileEnv, XDG_RUNTIME_DIR: runtimeDir };
    const child = spawn("gnome-keyring-daemon", ["--foreground", "--unlock", "--components=secrets"], {
      env,
      stdio: ["pipe", "ignore", "pipe"],
    });
    let errors = "";
    child.stderr!.setEncoding("utf8").on("data", (chunk: string) => (errors += chunk));
    child.stdin!.end(LOGIN_PASSWORD);
    const keyring = new TestKeyring(child, env);
    await keyring.waitForLoginCollection(() => errors);
    return keyring;
  }

  // The default collection is the unlocked login keyring once the daemon is ready.
  private async waitForLoginCollection(errors: () => string): Promise<void> {
    const deadline = Date.now() + 10_000;
    for (;;) {
      if (this.child.exitCode !== null) throw new Error(`gnome-keyring-daemon ended: ${errors()}`);
      const alias = spawnSync(
        "gdbus",
        ["call", "--session", "--dest", "org.freedesktop.secrets", "--object-path", "/org/freedesktop/secrets",
          "--method", "org.freedesktop.Secret.Service.ReadAlias", "default"],
        { env: this.env, encoding: "utf8", timeout: 5_000 },
      );
      if (alias.stdout.includes("/collection/login")) return;
      if (Date.now() > deadline) throw new Error(`The login keyring did not come up: ${alias.stderr} ${errors()}`);
      await new Promise((r) => setTimeout(r, 100));
    }
  }

  // The secret stored under exactly these attributes, or null when there is none.
  lookup(attributes: Record<string, string>): string | null {
    const out = spawnSync("secret-tool", ["lookup", ...Object.entries(attributes).flat()], {
      env: this.env,
      encoding: "utf8",
      timeout: 10_000,
    });
    if (out.status === 0) return out.stdout;
    if (out.status === 1 && out.stderr.trim() === "") return null;
    throw new Error(`secret-tool lookup failed (${out.status}): ${out.stderr}`);
  }

  stop(): Promise<void> {
    if (this.child.exitCode !== null || this.child.signalCode !== null) return Promise.resolve();
    const ended = new Promise<void>((done) => this.child.once("exit", () => done()));
    this.child.kill("SIGTERM");
    return ended;
  }
}
