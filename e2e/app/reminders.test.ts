import { afterEach, describe, expect, it } from "vitest";
import { writeRecord } from "./databaseFile";
import { FenrudaApp } from "./fenrudaApp";
import { TestProfile } from "./profile";
import { PrivateSessionBus, type BusMonitor } from "./sessionBus";
import { defaultRecord } from "../../core/records/schema";

const SPLASH_MS = 1_500;
const FIRST_CHECK_MS = 60_000;

let bus: PrivateSessionBus | null = null;
let monitor: BusMonitor | null = null;
let profile: TestProfile | null = null;
let app: FenrudaApp | null = null;

afterEach(async () => {
  await app?.close();
  app = null;
  await monitor?.stop();
  monitor = null;
  bus?.stop();
  bus = null;
  profile?.remove();
  profile = null;
});

function startWithPrivateBus(): { bus: PrivateSessionBus; profile: TestProfile } {
  bus = PrivateSessionBus.start();
  profile = new TestProfile({ DBUS_SESSION_BUS_ADDRESS: bus.address });
  return { bus, profile };
}

const pad2 = (n: number) => String(n).padStart(2, "0");
const clockTime = (ms: number) => {
  const d = new Date(ms);
  return `${pad2(d.getHours())}:${pad2(d.getMinutes())}`;
};
const secondOfMinute = (ms: number) => (ms / 1000) % 60;

describe("desktop notifications", () => {
  it("a custom reminder reaches the desktop's notification service at its minute", { timeout: 240_000 }, async () => {
    const { bus: privateBus, profile: testProfile } = startWithPrivateBus();

    // First start makes the database and shows how long a start takes here.
    const firstStart = Date.now();
    app = await FenrudaApp.launch(testProfile);
    const startup = Date.now() - firstStart;
    await app.close();
    app = null;

    // Launch when the whole span in which the first check can fall (ready 1.5 s after
    // mounting, then 60 s) stays inside one minute.
    const span = startup + 5_000;
    const checkFrom = (launchAt: number) => launchAt + SPLASH_MS + FIRST_CHECK_MS;
    while (!(secondOfMinute(checkFrom(Date.now())) >= 1 && secondOfMinute(checkFrom(Date.now())) + span / 1000 <= 59)) {
      await new Promise((r) => setTimeout(r, 250));
    }
    const target = clockTime(checkFrom(Date.now()));
    const text = `Stretch for e2e ${target}`;
    writeRecord(testProfile.databasePath, "appSettings", {
      reminders: {
        ...defaultRecord("appSettings").reminders,
        water: { enabled: false, time: "10:00", interval: 3 },
        custom: [{ id: 1, text, time: target, enabled: true }],
      },
    });

    // Past the first-run set-up, so the bell is on screen.
    writeRecord(testProfile.databasePath, "profile", { ...defaultRecord("profile"), hasCompletedOnboarding: true });

    monitor = privateBus.monitorNotifications();
    await monitor.attached();
    app = await FenrudaApp.launch(testProfile);

    const call = await monitor.waitForNotify((c) => c.body === text, FIRST_CHECK_MS + span + 5_000);
    expect(call).toMatchObject({ appName: "Fenruda", summary: "Fenruda Reminder", body: text });
    expect(clockTime(call.at)).toBe(target);

    // No notification service answered on this bus: the page only logs that; the
    // reminder is in the list and the app goes on.
    const { session } = app;
    await session.waitFor(
      "return document.querySelector('[data-testid=notification-badge]')?.textContent === '1'",
      "the bell's badge",
    );
    const bells = await session.findByXPath("//button[starts-with(@aria-label, 'Notifications')]");
    await session.click(bells[bells.length - 1]); // the corner bell; the narrow top bar's one is hidden
    await session.waitFor("return !document.querySelector('[data-testid=notification-badge]')", "the entry to be read");
    const entry = await session.waitFor<string>(
      "return document.querySelector('[aria-label=\"Notification centre\"] li')?.innerText",
      "the centre's entry",
    );
    expect(entry).toContain(text);
    expect((await app.bridge<string>("greet", { name: "still here" })).ok).toMatch(/^Hello, still here!/);
  });

  it("notify.show without a notification service answers refused, after the call went out", async () => {
    const { bus: privateBus, profile: testProfile } = startWithPrivateBus();
    monitor = privateBus.monitorNotifications();
    await monitor.attached();
    app = await FenrudaApp.launch(testProfile);

    const reply = await app.bridge("notify.show", { title: "Direct", body: "Fish & <chips>" });
    expect(reply.error?.type).toBe("refused");
    const call = await monitor.waitForNotify((c) => c.summary === "Direct", 5_000);
    expect(call.body).toBe("Fish &amp; &lt;chips&gt;");
    expect((await app.bridge("notify.show", { title: "No body" })).error?.type).toBe("bad_request");
  });

  it("without any session bus the command is refused and nothing breaks", async () => {
    profile = new TestProfile({ DBUS_SESSION_BUS_ADDRESS: "unix:path=/nonexistent/fenruda-test-bus" });
    app = await FenrudaApp.launch(profile);
    const reply = await app.bridge("notify.show", { title: "t", body: "b" });
    expect(reply.error?.type).toBe("refused");
    expect((await app.bridge<string>("greet", { name: "x" })).ok).toMatch(/^Hello, x!/);
  });
});
