// @vitest-environment jsdom
import { act, fireEvent, render, screen } from "@testing-library/react";
import { afterEach, beforeAll, beforeEach, describe, expect, it, vi } from "vitest";
import { passwordDigest } from "../../core/lock/passwordDigest";
import { installMemoryStore, stored } from "../../core/shell/testSupport";
import { bindRootRecords, rootRecord } from "../../core/store/rootRecords";
import { App } from "../../ui/app/App";
import { endTest, lastToast, settle } from "./testSupport";
import type { PasswordLockout } from "../../core/records/lock";

const T0 = new Date("2025-03-10T09:00:00Z").getTime();
const onboarded = stored({ name: "Ann", age: 34, hasCompletedOnboarding: true });
let digest: string;

beforeAll(async () => {
  digest = await passwordDigest("open sesame");
});

async function startLocked(lockout?: Partial<PasswordLockout>) {
  await installMemoryStore({
    profile: onboarded,
    passwordLock: stored({ enabled: true, hash: digest }),
    ...(lockout ? { passwordLockout: stored(lockout) } : {}),
  });
  bindRootRecords();
  render(<App />);
}

const field = () => screen.getByPlaceholderText("Password") as HTMLInputElement;
const form = () => field().closest("form")!;

async function submit(password: string) {
  fireEvent.change(field(), { target: { value: password } });
  fireEvent.submit(form());
}

describe("LockScreen", () => {
  beforeEach(() => {
    vi.useFakeTimers();
    vi.setSystemTime(T0);
  });
  afterEach(endTest);

  it("shows the password form, with the hidden user name, instead of the app", async () => {
    await startLocked();
    expect(screen.getByRole("heading", { name: "Application Locked" })).toBeTruthy();
    expect(screen.getByText("Please enter your password to continue.")).toBeTruthy();
    expect(document.activeElement).toBe(field());
    expect((form().querySelector('input[autocomplete="username"]') as HTMLInputElement).value).toBe("ytepccn_nzjt");
    expect(screen.getByText("Application Locked").closest('[data-no-context="true"]')).toBeTruthy();
    expect(screen.queryByRole("navigation")).toBeNull();
  });

  it("a wrong password is counted, clears the field and shakes the form for 500 ms", async () => {
    await startLocked();
    await submit("open says me");
    const button = screen.getByRole("button", { name: "Unlocking..." }) as HTMLButtonElement;
    expect(button.disabled).toBe(true);
    await settle(() => expect(lastToast()?.message).toBe("Incorrect password. 4 attempt(s) remaining."));
    expect(lastToast()?.type).toBe("error");
    expect(rootRecord("passwordLockout").get()).toEqual({ attempts: 1, lockoutUntil: null, level: 0 });
    expect(field().value).toBe("");
    expect(form().classList.contains("animate-shake")).toBe(true);
    act(() => vi.advanceTimersByTime(500));
    expect(form().classList.contains("animate-shake")).toBe(false);
    expect((screen.getByRole("button", { name: "Unlock" }) as HTMLButtonElement).disabled).toBe(false);
  });

  it("the correct password unlocks and forgets earlier failures", async () => {
    await startLocked({ attempts: 3, lockoutUntil: T0 - 1_000, level: 2 });
    await submit("open sesame");
    await settle(() => expect(screen.queryByText("Application Locked")).toBeNull());
    expect(rootRecord("passwordLockout").get()).toEqual({ attempts: 0, lockoutUntil: null, level: 0 });
    act(() => vi.advanceTimersByTime(1_500));
    expect(screen.getByRole("navigation", { name: "Main" })).toBeTruthy();
  });

  it("the fifth failure locks out and the countdown starts at 01:00", async () => {
    await startLocked({ attempts: 4, lockoutUntil: null, level: 0 });
    await submit("nope");
    await settle(() => expect(screen.getByTestId("lockout-countdown").textContent).toBe("01:00"));
    expect(lastToast()?.message).toBe("Too many failed attempts. App locked for 1 minute(s).");
    expect(screen.queryByPlaceholderText("Password")).toBeNull();
    expect(screen.getByText("Too many incorrect password attempts. Please try again in:")).toBeTruthy();
  });

  it("a lock-out stored before a restart counts down, then the form returns", async () => {
    await startLocked({ attempts: 0, lockoutUntil: T0 + 90_000, level: 1 });
    const countdown = () => screen.getByTestId("lockout-countdown").textContent;
    expect(countdown()).toBe("01:30");
    act(() => vi.advanceTimersByTime(1_000));
    expect(countdown()).toBe("01:29");
    act(() => vi.advanceTimersByTime(80_000));
    expect(countdown()).toBe("00:09");
    act(() => vi.advanceTimersByTime(9_000));
    expect(screen.queryByTestId("lockout-countdown")).toBeNull();
    expect(screen.getByPlaceholderText("Password")).toBeTruthy();
  });

  it("an old-style digest never unlocks", async () => {
    await installMemoryStore({ profile: onboarded, passwordLock: stored({ enabled: true, hash: "LTE2NzgxNTQ0NDI=" }) });
    bindRootRecords();
    render(<App />);
    await submit("");
    await settle(() => expect(lastToast()?.message).toBe("Incorrect password. 4 attempt(s) remaining."));
    expect(screen.getByText("Application Locked")).toBeTruthy();
  });
});
