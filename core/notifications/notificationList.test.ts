import { describe, expect, it } from "vitest";
import { badgeText, MAX_NOTIFICATIONS, RepeatGuard, withNotification } from "./notificationList";
import type { NotificationEntry } from "../records/notifications";

describe("RepeatGuard", () => {
  it("suppresses the same message for 10 s, then admits it again", () => {
    const guard = new RepeatGuard();
    expect(guard.admit("Saved", 1_000)).toBe(true);
    expect(guard.admit("Saved", 10_999)).toBe(false);
    expect(guard.admit("Other", 10_999)).toBe(true);
    expect(guard.admit("Saved", 11_000)).toBe(true);
  });
});

describe("withNotification", () => {
  const entry = (id: number, message: string): NotificationEntry => ({
    id, message, type: "info", date: new Date(id).toISOString(), isRead: true,
  });

  it("puts the new entry first, unread, with its time as id and ISO date", () => {
    const list = withNotification([entry(1, "old")], "new", "success", 5_000);
    expect(list[0]).toEqual({ id: 5_000, message: "new", type: "success", date: "1970-01-01T00:00:05.000Z", isRead: false });
    expect(list[1].message).toBe("old");
  });

  it("removes older entries with the same message", () => {
    const list = withNotification([entry(3, "a"), entry(2, "b"), entry(1, "a")], "a", "info", 9_000);
    expect(list.map((e) => [e.id, e.message])).toEqual([[9_000, "a"], [2, "b"]]);
  });

  it("a 51st entry pushes out the oldest", () => {
    let list: NotificationEntry[] = [];
    for (let i = 1; i <= 51; i++) list = withNotification(list, `message ${i}`, "info", i * 1_000);
    expect(list).toHaveLength(MAX_NOTIFICATIONS);
    expect(list[0].message).toBe("message 51");
    expect(list.at(-1)!.message).toBe("message 2");
  });

  it("entries made in the same millisecond keep distinct ids", () => {
    const list = withNotification(withNotification([], "one", "info", 7), "two", "info", 7);
    expect(new Set(list.map((e) => e.id)).size).toBe(2);
  });
});

it.each([
  [0, null],
  [1, "1"],
  [9, "9"],
  [10, "9+"],
  [12, "9+"],
])("badge for %i unread is %s", (unread, expected) => {
  expect(badgeText(unread)).toBe(expected);
});
