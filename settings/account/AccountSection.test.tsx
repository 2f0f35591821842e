// @vitest-environment jsdom
import { act, cleanup, fireEvent, render, screen } from "@testing-library/react";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { dismissToast } from "../../core/notifications/messages";
import { lastToast, setUpRecords } from "../../core/settingsHub/testSupport";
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
    render(<AccountSection />);
    expect(screen.getByText("Ann")).toBeTruthy();
    expect(screen.getByTestId("user-id").textContent).toBe("0a1b2c3d");
  });

  it("shows a stored name as it was typed", async () => {
    await setUpRecords({ profile: stored({ name: "Zoë O&#x27;Brien &amp; &lt;Co&gt;" }) });
    render(<AccountSection />);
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
    render(<AccountSection />);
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
    render(<AccountSection />);
    await act(async () => fireEvent.click(screen.getByRole("button", { name: "Copy User ID" })));
    expect(lastToast()).toEqual({ message: "Could not copy the user ID.", type: "error" });
    expect(screen.getByRole("button", { name: "Copy User ID" })).toBeTruthy();
  });
});
