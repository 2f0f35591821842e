import { afterEach, describe, expect, it, vi } from "vitest";
import { createBrowserPlatform } from "./browserPlatform";

// A stand-in for the web Notification API that records what was shown.
function stubNotifications(permission: NotificationPermission) {
  const shown: Array<{ title: string; body?: string }> = [];
  const requestPermission = vi.fn();
  class FakeNotification {
    static permission = permission;
    static requestPermission = requestPermission;
    constructor(title: string, options?: NotificationOptions) {
      shown.push({ title, body: options?.body });
    }
  }
  vi.stubGlobal("Notification", FakeNotification);
  return { shown, requestPermission };
}

const platform = () => createBrowserPlatform({} as Storage, () => {});

afterEach(() => {
  vi.unstubAllGlobals();
});

describe("browser notify", () => {
  it("shows a web notification when permission was granted earlier", async () => {
    const { shown } = stubNotifications("granted");
    await platform().notify("Fenruda Reminder", "Stretch");
    expect(shown).toEqual([{ title: "Fenruda Reminder", body: "Stretch" }]);
  });

  it.each(["default", "denied"] as const)("with permission %s shows nothing and never asks", async (permission) => {
    const { shown, requestPermission } = stubNotifications(permission);
    await platform().notify("Fenruda Reminder", "Stretch");
    expect(shown).toEqual([]);
    expect(requestPermission).not.toHaveBeenCalled();
  });

  it("a browser without the API is fine", async () => {
    vi.stubGlobal("Notification", undefined);
    await expect(platform().notify("t", "b")).resolves.toBeUndefined();
  });
});
