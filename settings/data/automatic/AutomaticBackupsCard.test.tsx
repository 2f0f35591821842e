// @vitest-environment jsdom
import { act, cleanup, fireEvent, render, screen, within } from "@testing-library/react";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { bindRecordsWith } from "../../../core/testing/records";
import { watchToasts, type ToastWatch } from "../../../core/testing/toastWatch";
import { BridgeError } from "../../../core/platform/commands";
import { makeAutomaticBackup } from "./automaticBackupOperations";
import { AutomaticBackupsCard, DESKTOP_ONLY_NOTE, NO_BACKUP_YET, writtenAt } from "./AutomaticBackupsCard";

type Fake = Awaited<ReturnType<typeof bindRecordsWith>>;

const MARCH_5_EVENING = new Date(2025, 2, 5, 21, 40).getTime();
const MARCH_4_EVENING = new Date(2025, 2, 4, 20, 15).getTime();

const card = () => screen.getByRole("region", { name: "Automatic Backups" });
const lastCopyLine = () => within(card()).getByTestId("last-automatic-backup");

let fake: Fake;
let toasts: ToastWatch;

beforeEach(async () => {
  vi.spyOn(console, "error").mockImplementation(() => {});
  fake = await bindRecordsWith();
  toasts = watchToasts();
});

afterEach(() => {
  cleanup();
  toasts.stop();
  vi.restoreAllMocks();
});

describe("AutomaticBackupsCard", () => {
  it("says what the app keeps", () => {
    render(<AutomaticBackupsCard />);
    expect(card().textContent).toContain("A copy of your data is saved every day; the last 7 daily and 4 weekly copies are kept.");
  });

  it.each([
    { folder: "an empty folder", files: [], shown: NO_BACKUP_YET },
    // A manual export written later is not an automatic copy.
    { folder: "only other backup files", files: [["fenruda_backup_2025-03-06.json", MARCH_5_EVENING]], shown: NO_BACKUP_YET },
    {
      folder: "automatic copies and a later export",
      files: [
        ["fenruda-auto-2025-03-04.json", MARCH_4_EVENING],
        ["fenruda-auto-2025-03-05.json", MARCH_5_EVENING],
        ["fenruda_backup_2025-03-06.json", MARCH_5_EVENING + 3_600_000],
      ],
      shown: `Last backup: ${writtenAt(MARCH_5_EVENING)}`,
    },
  ] as const)("with $folder shows: $shown", async ({ files, shown }) => {
    for (const [name, modifiedAt] of files) fake.state.backups.set(name, { text: "{}", modifiedAt });
    render(<AutomaticBackupsCard />);
    expect(await within(card()).findByText(shown)).toBeTruthy();
  });

  it("follows a copy written while it is shown", async () => {
    render(<AutomaticBackupsCard />);
    await within(card()).findByText(NO_BACKUP_YET);
    await act(async () => {
      await makeAutomaticBackup(new Date());
    });
    expect(lastCopyLine().textContent).toMatch(/^Last backup: /);
  });

  it("says so when the folder cannot be read", async () => {
    vi.spyOn(fake.platform.backups, "list").mockRejectedValue(new Error("Permission denied"));
    render(<AutomaticBackupsCard />);
    expect(await within(card()).findByText("Could not read the backup folder: Permission denied")).toBeTruthy();
  });

  it("opens the folder, and tells why when it cannot", async () => {
    render(<AutomaticBackupsCard />);
    fireEvent.click(within(card()).getByRole("button", { name: "Open Folder" }));
    await vi.waitFor(() => expect(fake.state.openedBackupFolder).toBe(1));
    expect(toasts.shown).toEqual([]);

    vi.spyOn(fake.platform.backups, "openFolder").mockRejectedValue(new BridgeError("unavailable", "No file manager answered."));
    fireEvent.click(within(card()).getByRole("button", { name: "Open Folder" }));
    await vi.waitFor(() => expect(toasts.shown).toEqual([["Could not open the backup folder: No file manager answered.", "error"]]));
  });

  it("in a plain browser only notes that the desktop app makes the copies", async () => {
    fake.state.backupsDurable = false;
    const list = vi.spyOn(fake.platform.backups, "list");
    render(<AutomaticBackupsCard />);
    expect(within(card()).getByText(DESKTOP_ONLY_NOTE)).toBeTruthy();
    expect(within(card()).queryByRole("button", { name: "Open Folder" })).toBeNull();
    expect(list).not.toHaveBeenCalled();
  });
});
