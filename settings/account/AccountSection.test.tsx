// @vitest-environment jsdom
import { act, cleanup, fireEvent, render, screen, waitFor, within } from "@testing-library/react";
import { afterEach, beforeAll, beforeEach, describe, expect, it, vi } from "vitest";
import { passwordDigest } from "../../core/lock/passwordDigest";
import { dismissToast } from "../../core/notifications/messages";
import { lastToast, sectionProps, setUpRecords } from "../../core/settingsHub/testSupport";
import { stored } from "../../core/shell/testSupport";
import { AccountSection } from "./AccountSection";
import { USER_ID_KEY } from "../../core/identity/userId";

describe("AccountSection", () => {
  beforeEach(() => vi.useFakeTimers());
  afterEach(() => {
    cleanup();
    dismissToast();
    vi.useRealTimers();
    vi.restoreAllMocks();
    Reflect.deleteProperty(document, "execCommand");
  });

  it("shows the name and the stored user id", async () => {
    await setUpRecords({ profile: stored({ name: "Ann" }), [USER_ID_KEY]: "0a1b2c3d" });
    render(<AccountSection {...sectionProps()} />);
    expect(screen.getByText("Ann")).toBeTruthy();
    expect(screen.getByTestId("user-id").textContent).toBe("0a1b2c3d");
  });

  it("shows a stored name as it was typed", async () => {
    await setUpRecords({ profile: stored({ name: "Zoë O&#x27;Brien &amp; &lt;Co&gt;" }) });
    render(<AccountSection {...sectionProps()} />);
    expect(screen.getByText("Username").nextElementSibling?.textContent).toBe("Zoë O'Brien & <Co>");
  });

  it("copies the id and shows the check for 2 s", async () => {
    await setUpRecords({ [USER_ID_KEY]: "0a1b2c3d" });
    let copied = "";
    const execCommand = vi.fn(() => {
      copied = document.querySelector("textarea")?.value ?? "";
      return true;
    });
    Object.defineProperty(document, "execCommand", { configurable: true, value: execCommand });
    render(<AccountSection {...sectionProps()} />);
    await act(async () => fireEvent.click(screen.getByRole("button", { name: "Copy User ID" })));
    expect(execCommand).toHaveBeenCalledWith("copy");
    expect(copied).toBe("0a1b2c3d");
    expect(document.querySelector("textarea")).toBeNull();
    expect(screen.getByRole("button", { name: "User ID copied" })).toBeTruthy();
    act(() => vi.advanceTimersByTime(1_999));
    expect(screen.getByRole("button", { name: "User ID copied" })).toBeTruthy();
    act(() => vi.advanceTimersByTime(1));
    expect(screen.getByRole("button", { name: "Copy User ID" })).toBeTruthy();
  });

  it("reports a copy that no clipboard accepts", async () => {
    await setUpRecords({ [USER_ID_KEY]: "0a1b2c3d" });
    Object.defineProperty(document, "execCommand", { configurable: true, value: () => false });
    vi.spyOn(console, "error").mockImplementation(() => {});
    render(<AccountSection {...sectionProps()} />);
    await act(async () => fireEvent.click(screen.getByRole("button", { name: "Copy User ID" })));
    expect(lastToast()).toEqual({ message: "Could not copy the user ID.", type: "error" });
    expect(screen.getByRole("button", { name: "Copy User ID" })).toBeTruthy();
  });

  it("opens the delete window, which calls onAccountDelete", async () => {
    await setUpRecords();
    const props = sectionProps();
    render(<AccountSection {...props} />);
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
      render(<AccountSection {...props} />);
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
