import { describe, expect, it } from "vitest";
import { notificationAge } from "./notificationAge";

const NOW = Date.parse("2024-06-15T12:00:00.000Z");
const secondsAgo = (s: number) => new Date(NOW - s * 1000).toISOString();

describe("notificationAge", () => {
  it.each([
    [0, "0s ago"],
    [59, "59s ago"],
    [60, "60s ago"],
    [61, "1m ago"],
    [90, "1m ago"],
    [3_600, "60m ago"],
    [3_601, "1h ago"],
    [7_199, "1h ago"],
    [86_400, "24h ago"],
    [86_401, "1d ago"],
    [29 * 86_400, "29d ago"],
    [2_592_000, "30d ago"],
    [2_592_001, "1mo ago"],
    [364 * 86_400, "12mo ago"],
    [31_536_000, "12mo ago"],
    [31_536_001, "1y ago"],
    [3 * 31_536_000 + 5, "3y ago"],
  ])("%i s → %s", (seconds, expected) => {
    expect(notificationAge(secondsAgo(seconds), NOW)).toBe(expected);
  });

  it("counts whole seconds", () => {
    expect(notificationAge(new Date(NOW - 60_999).toISOString(), NOW)).toBe("60s ago");
    expect(notificationAge(new Date(NOW - 61_000).toISOString(), NOW)).toBe("1m ago");
  });

  it("shows a date in the future as just now, and an unreadable date as nothing", () => {
    expect(notificationAge(secondsAgo(-30), NOW)).toBe("0s ago");
    expect(notificationAge("not a date", NOW)).toBe("");
  });
});
