import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { setPlatformForTests } from "../platform";
import { loadStore } from "../store/kvStore";
import { bindRootRecords, rootRecord } from "../store/rootRecords";
import { memoryPlatform } from "../testing/memoryPlatform";
import { notifyDesktop } from "./notifyDesktop";

async function setUp() {
  const fake = memoryPlatform();
  setPlatformForTests(fake.platform);
  await loadStore(fake.platform.store);
  bindRootRecords();
  return fake;
}

const settle = () => new Promise((resolve) => setTimeout(resolve, 0));

beforeEach(() => {
  vi.spyOn(console, "log").mockImplementation(() => {});
  vi.spyOn(console, "error").mockImplementation(() => {});
});
afterEach(() => {
  vi.restoreAllMocks();
  setPlatformForTests(null);
});

describe("notifyDesktop", () => {
  it("logs, shows and lists the body as a reminder", async () => {
    const fake = await setUp();
    notifyDesktop({ title: "Fenruda Reminder", body: "Walk the dog" });
    expect(console.log).toHaveBeenCalledWith("Desktop Notification (mocked):", { title: "Fenruda Reminder", body: "Walk the dog" });
    expect(fake.state.notifications).toEqual([{ title: "Fenruda Reminder", body: "Walk the dog" }]);
    expect(rootRecord("notifications").get()[0]).toMatchObject({ message: "Walk the dog", type: "reminder", isRead: false });
  });

  it("a desktop that cannot show it only costs a log line", async () => {
    const fake = await setUp();
    const refused = new Error("no notification service");
    fake.platform.notify = () => Promise.reject(refused);
    notifyDesktop({ title: "Stay Hydrated!", body: "Drink up, desk-bound" });
    await settle();
    expect(console.error).toHaveBeenCalledWith("Failed to show desktop notification:", refused);
    expect(rootRecord("notifications").get()[0]).toMatchObject({ message: "Drink up, desk-bound", type: "reminder" });
  });
});
