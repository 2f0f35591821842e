// @vitest-environment jsdom
import { act, cleanup, fireEvent, render, screen, within } from "@testing-library/react";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { NotificationBell } from "../../core/shell/NotificationBell";
import { installMemoryStore, stored } from "../../core/shell/testSupport";
import { bindRootRecords, rootRecord } from "../../core/store/rootRecords";
import { NotificationCenter } from "./NotificationCenter";
import type { NotificationEntry } from "../../core/records/notifications";

const NOW = Date.parse("2024-06-15T12:00:00.000Z");
const entry = (id: number, message: string, type: string, secondsAgo: number): NotificationEntry => ({
  id,
  message,
  type,
  date: new Date(NOW - secondsAgo * 1000).toISOString(),
  isRead: false,
});
const threeUnread = [
  entry(3, "Oatmeal added!", "success", 30),
  entry(2, "Failed to save.", "error", 90),
  entry(1, "Stretch", "reminder", 7_200),
];

async function showCenter(list: NotificationEntry[], isOpen = true) {
  await installMemoryStore({ notifications: stored(list) });
  bindRootRecords();
  const onClose = vi.fn();
  const Frame = ({ open }: { open: boolean }) => (
    <>
      <button type="button">Beneath</button>
      <NotificationBell isOpen={open} onToggle={() => {}} />
      <NotificationCenter isOpen={open} onClose={onClose} />
    </>
  );
  const view = render(<Frame open={isOpen} />);
  return { onClose, reopen: (open: boolean) => view.rerender(<Frame open={open} />) };
}

const panel = () => within(screen.getByRole("region", { name: "Notification centre" }));
const badge = () => screen.queryByTestId("notification-badge")?.textContent ?? null;
const unread = () => rootRecord("notifications").get().filter((e) => !e.isRead).length;

beforeEach(() => {
  vi.useFakeTimers();
  vi.setSystemTime(NOW);
});
afterEach(() => {
  cleanup();
  vi.useRealTimers();
});

describe("NotificationCenter", () => {
  describe("closing", () => {
    it.each([
      ["Escape", () => fireEvent.keyDown(document, { key: "Escape" }), 1],
      ["a press on a control beneath", () => fireEvent.mouseDown(screen.getByRole("button", { name: "Beneath" })), 1],
      ["a press inside the panel", () => fireEvent.mouseDown(panel().getByRole("button", { name: "Clear All" })), 0],
      // The bell toggles the panel itself; closing here too would reopen it at once.
      ["a press on the bell", () => fireEvent.mouseDown(screen.getByRole("button", { name: /^Notifications/ })), 0],
    ])("on %s asks to close %i time(s)", async (_case, press, times) => {
      const { onClose } = await showCenter(threeUnread);
      press();
      expect(onClose).toHaveBeenCalledTimes(times);
    });

    it("listens for nothing while closed", async () => {
      const { onClose } = await showCenter(threeUnread, false);
      fireEvent.keyDown(document, { key: "Escape" });
      fireEvent.mouseDown(document.body);
      expect(onClose).not.toHaveBeenCalled();
    });
  });

  it("shows a stored message as it was typed", async () => {
    await showCenter([entry(1, "Call Zoë O&#x27;Brien &amp; &lt;Co&gt;", "reminder", 30)]);
    expect(panel().getByRole("listitem").textContent).toBe("Call Zoë O'Brien & <Co>30s ago");
  });

  it("shows each entry with its type, message and age", async () => {
    await showCenter(threeUnread);
    const items = panel().getAllByRole("listitem");
    expect(items.map((li) => [li.dataset.notificationType, li.textContent])).toEqual([
      ["success", "Oatmeal added!30s ago"],
      ["error", "Failed to save.1m ago"],
      ["reminder", "Stretch2h ago"],
    ]);
    expect(screen.getByRole("region", { name: "Notification centre" }).getAttribute("data-no-context")).toBe("true");
  });

  it("opening with three unread entries clears the bell's badge half a second later", async () => {
    await showCenter(threeUnread);
    expect(badge()).toBe("3");
    act(() => vi.advanceTimersByTime(499));
    expect(unread()).toBe(3);
    act(() => vi.advanceTimersByTime(1));
    expect(unread()).toBe(0);
    expect(badge()).toBeNull();
  });

  it("closing within the half second leaves the entries unread; a closed centre draws nothing", async () => {
    const { reopen } = await showCenter(threeUnread);
    act(() => vi.advanceTimersByTime(200));
    reopen(false);
    act(() => vi.advanceTimersByTime(1_000));
    expect(unread()).toBe(3);
    expect(screen.queryByRole("region", { name: "Notification centre" })).toBeNull();
  });

  it("deletes one entry with its button, and Clear All empties the list at once", async () => {
    await showCenter(threeUnread);
    const second = panel().getAllByRole("listitem")[1];
    fireEvent.click(within(second).getByRole("button", { name: "Delete notification" }));
    expect(rootRecord("notifications").get().map((e) => e.message)).toEqual(["Oatmeal added!", "Stretch"]);

    fireEvent.click(panel().getByRole("button", { name: "Clear All" }));
    expect(rootRecord("notifications").get()).toEqual([]);
    expect(panel().getByText("No new notifications.")).toBeTruthy();
  });

  it("shows the empty state for an empty list", async () => {
    await showCenter([]);
    expect(panel().getByText("No new notifications.")).toBeTruthy();
    expect(panel().queryAllByRole("listitem")).toEqual([]);
  });
});
