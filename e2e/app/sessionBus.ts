import { spawn, spawnSync, type ChildProcess } from "node:child_process";
import { mkdtempSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";

// No service directories: nothing can be activated on it, so the app meets a desktop
// without a notification service, and no helper daemon outlives the test.
const CONFIG = `<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:tmpdir=__DIR__</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
`;

// A private D-Bus session bus for one test, started and stopped by the test itself.
export class PrivateSessionBus {
  private constructor(
    readonly address: string,
    private readonly pid: number,
    private readonly dir: string,
  ) {}

  static start(): PrivateSessionBus {
    const dir = mkdtempSync(join(tmpdir(), "fenruda-bus-"));
    const config = join(dir, "bus.conf");
    writeFileSync(config, CONFIG.replace("__DIR__", dir));
    const out = spawnSync("dbus-daemon", [`--config-file=${config}`, "--fork", "--print-address=1", "--print-pid=1"], {
      encoding: "utf8",
      timeout: 10_000,
    });
    const [address, pid] = out.stdout.split("\n").map((line) => line.trim());
    if (out.status !== 0 || !address || !Number(pid)) throw new Error(`dbus-daemon did not start: ${out.stderr}`);
    return new PrivateSessionBus(address, Number(pid), dir);
  }

  // Watches the calls to the desktop notification service.
  monitorNotifications(): BusMonitor {
    return new BusMonitor(spawn("dbus-monitor", ["--address", this.address, "interface='org.freedesktop.Notifications'"]));
  }

  stop(): void {
    try {
      process.kill(this.pid, "SIGTERM");
    } catch {
      // already gone
    }
    rmSync(this.dir, { recursive: true, force: true });
  }
}

export interface NotifyCall {
  at: number; // when the bus passed it on, ms since 1970
  appName: string;
  summary: string;
  body: string;
}

export class BusMonitor {
  private output = "";

  constructor(private readonly child: ChildProcess) {
    child.stdout?.setEncoding("utf8").on("data", (chunk: string) => (this.output += chunk));
  }

  // Every Notify call seen so far, in order.
  notifyCalls(): NotifyCall[] {
    const blocks = this.output.split(/\n(?=\S)/).filter((block) => /member=Notify\b/.test(block.split("\n")[0]));
    return blocks.map((block) => {
      // app_name, app_icon, summary, body: the string arguments in order
      const strings = [...block.matchAll(/^\s+string "((?:[^"\\]|\\.)*)"$/gm)].map((m) => m[1]);
      const at = Number(/ time=(\d+\.\d+)/.exec(block)?.[1]) * 1000;
      return { at, appName: strings[0], summary: strings[2], body: strings[3] };
    });
  }

  // dbus-monitor announces itself by losing its own name once it has become a monitor.
  async attached(timeoutMs = 5_000): Promise<void> {
    const deadline = Date.now() + timeoutMs;
    while (!this.output.includes("member=NameLost")) {
      if (Date.now() > deadline) throw new Error("dbus-monitor did not attach");
      await new Promise((r) => setTimeout(r, 50));
    }
  }

  async waitForNotify(accept: (call: NotifyCall) => boolean, timeoutMs: number): Promise<NotifyCall> {
    const deadline = Date.now() + timeoutMs;
    for (;;) {
      const found = this.notifyCalls().find(accept);
      if (found) return found;
      if (Date.now() > deadline) {
        throw new Error(`No matching Notify call within ${timeoutMs} ms; saw ${JSON.stringify(this.notifyCalls())}`);
      }
      await new Promise((r) => setTimeout(r, 200));
    }
  }

  stop(): Promise<void> {
    if (this.child.exitCode !== null || this.child.signalCode !== null) return Promise.resolve();
    const ended = new Promise<void>((done) => this.child.once("exit", () => done()));
    this.child.kill("SIGTERM");
    return ended;
  }
}
