import { afterEach, describe, expect, it } from "vitest";
import { writeRecord } from "./databaseFile";
import { FenrudaApp } from "./fenrudaApp";
import { TestProfile } from "./profile";
import { PrivateSessionBus, type BusMonitor } from "./sessionBus";

const HOUR = 3_600_000;
const TITLE = "Fasting Complete!";
const BODY = "Great job! You have completed your fast.";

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

interface StoredFast {
  active: boolean;
  completedFastsCount?: number;
}

const fastingNotices = () => monitor!.notifyCalls().filter((call) => call.summary === TITLE);

describe("a fast that ended while the app was closed", () => {
  it("is announced on the desktop at the next start and counted once", { timeout: 180_000 }, async () => {
    bus = PrivateSessionBus.start();
    profile = new TestProfile({ DBUS_SESSION_BUS_ADDRESS: bus.address });

    // The first start makes the database.
    app = await FenrudaApp.launch(profile);
    await app.close();
    app = null;

    const end = Date.now() - 2 * HOUR;
    writeRecord(profile.databasePath, "fastingData", {
      active: true,
      plan: "16:8",
      startTime: new Date(end - 16 * HOUR).toISOString(),
      endTime: new Date(end).toISOString(),
    });

    monitor = bus.monitorNotifications();
    await monitor.attached();
    app = await FenrudaApp.launch(profile);
    const call = await monitor.waitForNotify((c) => c.summary === TITLE, 15_000);
    expect(call).toMatchObject({ appName: "Fenruda", body: BODY });

    const { screen } = app;
    await expect.poll(async () => (await screen.readRecord("fastingData")) as StoredFast, { timeout: 5_000 }).toEqual({
      active: false,
      plan: null,
      startTime: null,
      endTime: null,
      completedFastsCount: 1,
    });
    const entries = (await screen.readRecord("notifications")) as Array<{ message: string; type: string }>;
    expect(entries.filter((entry) => entry.message === BODY).map((entry) => entry.type)).toEqual(["reminder"]);

    // Another start finds nothing left to complete.
    await app.close();
    app = await FenrudaApp.launch(profile);
    await new Promise((r) => setTimeout(r, 3_000));
    expect(fastingNotices()).toHaveLength(1);
    expect(((await app.screen.readRecord("fastingData")) as StoredFast).completedFastsCount).toBe(1);
  });
});
