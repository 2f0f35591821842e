import { describe, expect, it } from "vitest";
import { BridgeError } from "../core/platform/commands";
import { GENERIC_START_FAILURE, recoveryNotice, startFailureText } from "./startNotices";

describe("startFailureText", () => {
  const folderMessage = "Fenruda cannot write to its data folder /home/ada/.local/share/io.fenruda.Fenruda: permission denied.";

  it("shows the host's reason when its store is unavailable", () => {
    expect(startFailureText(new BridgeError("unavailable", folderMessage))).toBe(folderMessage);
  });

  it.each([
    ["a failed store command", new BridgeError("store", "disk I/O error")],
    ["a broken bridge", new BridgeError("transport", "TypeError: postMessage failed")],
    ["an unavailable store without a reason", new BridgeError("unavailable", "  ")],
    ["a fault in the page", new TypeError("x is undefined")],
    ["something thrown that is no error", "unavailable"],
  ])("keeps the general text for %s", (_what, error) => {
    expect(startFailureText(error)).toBe(GENERIC_START_FAILURE);
  });
});

describe("recoveryNotice", () => {
  it.each([
    [null, null, null],
    ["fenruda.db.unreadable-20250305-101500", "unreadable", "Your saved data could not be read. It was kept aside as fenruda.db.unreadable-20250305-101500 and Fenruda started with empty data."],
    ["fenruda.db.unreadable-20250305-101500-2", "damagedLog", "Your latest changes could not be read and may be missing. A copy of your data was kept aside as fenruda.db.unreadable-20250305-101500-2."],
  ] as const)("for %s (%s)", (file, reason, expected) => {
    expect(recoveryNotice(file, reason)).toBe(expected);
  });
});
