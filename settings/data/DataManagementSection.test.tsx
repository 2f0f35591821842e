// @vitest-environment jsdom
import { act, cleanup, fireEvent, render, screen, waitFor, within } from "@testing-library/react";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { setPlatformForTests } from "../../core/platform";
import { rootRecord } from "../../core/store/rootRecords";
import { sectionProps } from "../../core/settingsHub/testSupport";
import { bindRecordsWith } from "../../core/testing/records";
import { watchToasts, type ToastWatch } from "../../core/testing/toastWatch";
import { Toast } from "../../core/ui/Toast";
import { IMPORT_CONFIRMATION } from "./backup/backupOperations";
import { DataManagementSection } from "./DataManagementSection";
import { NO_SAFETY_COPY } from "./SafetyCopiesCard";

// Releasing pictures runs after a delay that would outlast the test's platform.
vi.mock("../../core/pictures", async (original) => ({ ...(await original<typeof import("../../core/pictures")>()), releaseUnusedPictures: async () => {} }));

type Fake = Awaited<ReturnType<typeof bindRecordsWith>>;

const backupFile = (calories: number) =>
  JSON.stringify({ version: "1.0.0", exportedAt: "2025-03-05T10:00:00.000Z", logData: {}, goals: { calories } });

let toasts: ToastWatch;
let fake: Fake;
let confirm: ReturnType<typeof vi.fn>;

beforeEach(async () => {
  vi.spyOn(console, "error").mockImplementation(() => {});
  confirm = vi.fn(() => true);
  vi.stubGlobal("confirm", confirm);
  fake = await bindRecordsWith({ goals: { calories: 2500 } });
  toasts = watchToasts();
});
afterEach(() => {
  cleanup();
  toasts.stop();
  vi.unstubAllGlobals();
  vi.restoreAllMocks();
  setPlatformForTests(null);
});

function renderSection(props = sectionProps()) {
  render(
    <>
      <DataManagementSection {...props} />
      <Toast />
    </>,
  );
  return props;
}

describe("DataManagementSection", () => {
  it("lays out import, export, the spreadsheet and the cloud box first and the danger zone last", () => {
    renderSection();
    const headings = screen.getAllByRole("heading").map((heading) => heading.textContent);
    expect(headings.slice(0, 5)).toEqual(["Manage Your Data", "Import Data", "Export Data", "Food Log Spreadsheet", "Cloud Backup"]);
    expect(headings.at(-1)).toBe("Danger Zone");
    const buttons = screen.getAllByRole("button").map((button) => button.textContent);
    expect(buttons.slice(0, 5)).toEqual(["Import", "Export", "Export food log (CSV)", "Open Dropbox", "Open Google Drive"]);
    expect(buttons.at(-1)).toBe("Delete Account");
  });

  it("imports after the system's confirmation, shows busy meanwhile and lists the copy it kept", async () => {
    renderSection();
    await screen.findByText(NO_SAFETY_COPY);
    fake.state.fileToOpen = { name: "b.json", text: backupFile(1800) };
    let openFile!: () => void;
    const opened = new Promise<void>((resolve) => (openFile = resolve));
    const realOpen = fake.platform.files.openText;
    vi.spyOn(fake.platform.files, "openText").mockImplementation(async (options) => {
      await opened;
      return realOpen(options);
    });

    fireEvent.click(screen.getByRole("button", { name: "Import" }));
    expect(screen.getByRole("button", { name: "Import" }).getAttribute("aria-busy")).toBe("true");
    // One piece of work at a time.
    expect((screen.getByRole("button", { name: "Export" }) as HTMLButtonElement).disabled).toBe(true);
    await act(async () => openFile());

    await waitFor(() => expect(toasts.last()).toEqual(["Data successfully imported!", "success"]));
    expect(confirm).toHaveBeenCalledWith(IMPORT_CONFIRMATION);
    expect(rootRecord("goals").get()).toEqual({ calories: 1800 });
    const list = await screen.findByRole("list", { name: "Copies before import" });
    expect(within(list).getAllByRole("button", { name: "Restore" })).toHaveLength(1);
    expect((screen.getByRole("button", { name: "Export" }) as HTMLButtonElement).disabled).toBe(false);

    // The toast's Undo puts the old goals back.
    fireEvent.click(screen.getByRole("button", { name: "Undo" }));
    await waitFor(() => expect(toasts.last()).toEqual(["Import undone.", "success"]));
    expect(rootRecord("goals").get()).toEqual({ calories: 2500 });
  });

  it("shows a refused file's message and changes nothing", async () => {
    renderSection();
    fake.state.fileToOpen = { name: "b.json", text: "{ not json" };
    fireEvent.click(screen.getByRole("button", { name: "Import" }));
    await waitFor(() => expect(toasts.last()?.[1]).toBe("error"));
    expect(toasts.last()?.[0]).toMatch(/^Import failed: /);
    expect(confirm).not.toHaveBeenCalled();
    expect(rootRecord("goals").get()).toEqual({ calories: 2500 });
  });

  it("restores a listed copy only once confirmed", async () => {
    fake.state.fileToOpen = { name: "b.json", text: backupFile(1800) };
    renderSection();
    fireEvent.click(screen.getByRole("button", { name: "Import" }));
    const restore = await screen.findByRole("button", { name: "Restore" });

    confirm.mockReturnValueOnce(false);
    fireEvent.click(restore);
    await waitFor(() => expect(confirm).toHaveBeenCalledTimes(2));
    expect(rootRecord("goals").get()).toEqual({ calories: 1800 });

    fireEvent.click(screen.getByRole("button", { name: "Restore" }));
    await waitFor(() => expect(toasts.last()).toEqual(["Data successfully restored!", "success"]));
    expect(rootRecord("goals").get()).toEqual({ calories: 2500 });
    // The restore kept a copy of its own.
    await waitFor(() => expect(screen.getAllByRole("button", { name: "Restore" })).toHaveLength(2));
  });

  it("shows the size of each copy", async () => {
    await fake.platform.backups.write("fenruda-before-import-2025-03-05T11-15-30.json", "x".repeat(3 * 1024 * 1024 + 200_000));
    await fake.platform.backups.write("fenruda-before-import-2025-03-05T11-16-30.json", "x".repeat(12_800));
    await fake.platform.backups.write("fenruda-auto-2025-03-05.json", "{}");
    renderSection();
    const list = await screen.findByRole("list", { name: "Copies before import" });
    expect(within(list).getAllByRole("listitem").map((row) => row.textContent?.match(/[\d.]+ [KM]B/)?.[0])).toEqual(["12.5 KB", "3.2 MB"]);
  });

  it("opens the delete window, which calls onAccountDelete", () => {
    const props = renderSection();
    fireEvent.click(screen.getByRole("button", { name: "Delete Account" }));
    const dialog = screen.getByRole("dialog", { name: "Delete Account" });
    fireEvent.change(within(dialog).getByRole("textbox"), { target: { value: "DELETE" } });
    fireEvent.click(within(dialog).getByRole("button", { name: "Delete" }));
    expect(props.onAccountDelete).toHaveBeenCalledTimes(1);
  });
});
