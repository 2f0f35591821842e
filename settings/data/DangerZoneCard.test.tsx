// @vitest-environment jsdom
import { cleanup, fireEvent, render, screen, waitFor, within } from "@testing-library/react";
import { afterEach, beforeAll, beforeEach, describe, expect, it, vi } from "vitest";
import { passwordDigest } from "../../core/lock/passwordDigest";
import { dismissToast } from "../../core/notifications/messages";
import { lastToast, sectionProps, setUpRecords } from "../../core/settingsHub/testSupport";
import { stored } from "../../core/shell/testSupport";
import { DangerZoneCard } from "./DangerZoneCard";

describe("DangerZoneCard", () => {
  beforeEach(() => vi.useFakeTimers());
  afterEach(() => {
    cleanup();
    dismissToast();
    vi.useRealTimers();
  });

  it("opens the delete window, which calls onAccountDelete", async () => {
    await setUpRecords();
    const props = sectionProps();
    render(<DangerZoneCard onAccountDelete={props.onAccountDelete} />);
    fireEvent.click(screen.getByRole("button", { name: "Delete Account" }));
    fireEvent.change(screen.getByRole("textbox", { name: "Confirmation" }), { target: { value: "DELETE" } });
    fireEvent.click(screen.getByRole("button", { name: "Delete" }));
    expect(props.onAccountDelete).toHaveBeenCalledTimes(1);
  });

  describe("with parental controls on", () => {
    let digest: string;
    beforeAll(async () => {
      // Few rounds keep the check quick; the count travels inside the digest.
      digest = await passwordDigest("parent-pw", 1_000);
    });
    // The check runs on real crypto; findBy* waits for the windows it opens.
    beforeEach(() => vi.useRealTimers());

    async function openWithControls() {
      await setUpRecords({ parentalControls: stored({ enabled: true, passwordHash: digest, restrictedApps: [] }) });
      const props = sectionProps();
      render(<DangerZoneCard onAccountDelete={props.onAccountDelete} />);
      fireEvent.click(screen.getByRole("button", { name: "Delete Account" }));
      return props;
    }
    const parentalWindow = () => screen.queryByRole("dialog", { name: "Unlock Parental Settings" });
    const deleteWindow = () => screen.queryByRole("dialog", { name: "Delete Account" });

    function unlockWith(password: string) {
      fireEvent.change(within(parentalWindow()!).getByPlaceholderText("Parental Password"), { target: { value: password } });
      fireEvent.click(within(parentalWindow()!).getByRole("button", { name: "Unlock" }));
    }

    it("asks for the parental password before the confirmation", async () => {
      const props = await openWithControls();
      expect(deleteWindow()).toBeNull();
      unlockWith("parent-pw");
      await screen.findByRole("dialog", { name: "Delete Account" });
      expect(parentalWindow()).toBeNull();
      fireEvent.change(screen.getByRole("textbox", { name: "Confirmation" }), { target: { value: "DELETE" } });
      fireEvent.click(screen.getByRole("button", { name: "Delete" }));
      expect(props.onAccountDelete).toHaveBeenCalledTimes(1);
    });

    it("deletes nothing after a wrong password", async () => {
      const props = await openWithControls();
      unlockWith("guess");
      await waitFor(() => expect(lastToast()).toEqual({ message: "Incorrect password.", type: "error" }));
      expect(parentalWindow()).toBeTruthy();
      expect(deleteWindow()).toBeNull();
      expect(props.onAccountDelete).not.toHaveBeenCalled();
    });

    it("deletes nothing when the password is cancelled", async () => {
      const props = await openWithControls();
      fireEvent.click(within(parentalWindow()!).getByRole("button", { name: "Cancel" }));
      expect(parentalWindow()).toBeNull();
      expect(deleteWindow()).toBeNull();
      expect(props.onAccountDelete).not.toHaveBeenCalled();
    });
  });
});
