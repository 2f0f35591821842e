// @vitest-environment jsdom
import { act, fireEvent, render, screen, within } from "@testing-library/react";
import type { ComponentType } from "react";
import { afterEach, beforeAll, beforeEach, describe, expect, it, vi } from "vitest";
import { passwordDigest, verifyPassword } from "../../core/lock/passwordDigest";
import { installMemoryStore, stored } from "../../core/shell/testSupport";
import { bindRootRecords, rootRecord } from "../../core/store/rootRecords";
import { Toast } from "../../core/ui/Toast";
import type { PasswordChangeDialogProps } from "./PasswordChangeDialog";
import { SetParentalPasswordDialog } from "./SetParentalPasswordDialog";
import { SetPasswordDialog } from "./SetPasswordDialog";
import { endTest, lastToast, settle } from "./testSupport";

interface Variant {
  name: string;
  Dialog: ComponentType<PasswordChangeDialogProps>;
  title: string;
  userName: string;
  success: string;
  record: (hash: string | null) => Record<string, string>;
  storedHash: () => string | null;
}

const variants: Variant[] = [
  {
    name: "application",
    Dialog: SetPasswordDialog,
    title: "Set Application Password",
    userName: "ytepccn_nzjt",
    success: "Password updated successfully!",
    record: (hash) => ({ passwordLock: stored({ enabled: false, hash }) }),
    storedHash: () => rootRecord("passwordLock").get().hash,
  },
  {
    name: "parental",
    Dialog: SetParentalPasswordDialog,
    title: "Set Parental Control Password",
    userName: "fenruda_parental_user",
    success: "Parental password updated successfully!",
    record: (hash) => ({ parentalControls: stored({ enabled: false, passwordHash: hash, restrictedApps: [] }) }),
    storedHash: () => rootRecord("parentalControls").get().passwordHash,
  },
];

let oldDigest: string;
beforeAll(async () => {
  oldDigest = await passwordDigest("old-pass");
});

async function open(variant: Variant, hash: string | null) {
  await installMemoryStore(variant.record(hash));
  bindRootRecords();
  const onClose = vi.fn();
  render(
    <>
      <variant.Dialog isOpen onClose={onClose} />
      <Toast />
    </>,
  );
  return onClose;
}

const dialog = () => screen.getByRole("dialog");
const fill = (label: string, value: string) => fireEvent.change(within(dialog()).getByLabelText(label), { target: { value } });

describe.each(variants)("$name password window", (variant) => {
  beforeEach(() => vi.useFakeTimers());
  afterEach(endTest);

  it.each([
    ["no password yet", false],
    ["a password set", true],
  ])("with %s, asks for the current one: %s", async (_case, isSet) => {
    await open(variant, isSet ? oldDigest : null);
    expect(screen.getByRole("dialog", { name: variant.title })).toBeTruthy();
    expect(within(dialog()).queryByLabelText("Current Password") !== null).toBe(isSet);
    expect((dialog().querySelector('input[autocomplete="username"]') as HTMLInputElement).value).toBe(variant.userName);
  });

  // Each case breaks the first rule it names and, where it can, a later one too: only the first is reported.
  it.each([
    ["wrong current password", "wrong", "abc", "abd", "Current password is incorrect."],
    ["empty current password", "", "new-pass", "new-pass", "Current password is incorrect."],
    ["empty new password", "old-pass", "", "", "New password must be at least 4 characters long."],
    ["3 characters", "old-pass", "abc", "abd", "New password must be at least 4 characters long."],
    ["confirmation differs", "old-pass", "new-pass", "new-pas", "New passwords do not match."],
  ])("refuses %s and stores nothing", async (_case, current, next, confirm, message) => {
    const onClose = await open(variant, oldDigest);
    fill("Current Password", current);
    fill("New Password (min 4 chars)", next);
    fill("Confirm New Password", confirm);
    fireEvent.click(within(dialog()).getByRole("button", { name: "Save Password" }));
    await settle(() => expect(lastToast()).toEqual({ message, type: "error" }));
    expect(variant.storedHash()).toBe(oldDigest);
    expect(onClose).not.toHaveBeenCalled();
  });

  it("counts a 4-unit password as long enough, and stores a digest of the new one", async () => {
    const onClose = await open(variant, oldDigest);
    fill("Current Password", "old-pass");
    fill("New Password (min 4 chars)", "abcd");
    fill("Confirm New Password", "abcd");
    fireEvent.click(within(dialog()).getByRole("button", { name: "Save Password" }));
    await settle(() => expect(lastToast()).toEqual({ message: variant.success, type: "success" }));
    expect(onClose).toHaveBeenCalled();
    const hash = variant.storedHash();
    expect(hash).not.toBe(oldDigest);
    expect(await verifyPassword("abcd", hash)).toBe(true);
    expect(await verifyPassword("old-pass", hash)).toBe(false);
  });

  it("sets a first password without a current one", async () => {
    await open(variant, null);
    fill("New Password (min 4 chars)", "first");
    fill("Confirm New Password", "first");
    fireEvent.click(within(dialog()).getByRole("button", { name: "Save Password" }));
    await settle(() => expect(lastToast()?.message).toBe(variant.success));
    expect(await verifyPassword("first", variant.storedHash())).toBe(true);
  });

  it.each([
    ["Cancel", () => fireEvent.click(within(dialog()).getByRole("button", { name: "Cancel" }))],
    ["the close button", () => fireEvent.click(within(dialog()).getByRole("button", { name: "Close" }))],
    ["Escape", () => fireEvent.keyDown(document, { key: "Escape" })],
  ])("%s closes without storing", async (_case, close) => {
    const onClose = await open(variant, null);
    fill("New Password (min 4 chars)", "typed");
    act(close);
    expect(onClose).toHaveBeenCalled();
    expect(variant.storedHash()).toBeNull();
  });
});

describe("reopening the password window", () => {
  afterEach(endTest);

  it("shows empty fields", async () => {
    await installMemoryStore();
    bindRootRecords();
    const { rerender } = render(<SetPasswordDialog isOpen onClose={() => {}} />);
    fill("New Password (min 4 chars)", "typed");
    rerender(<SetPasswordDialog isOpen={false} onClose={() => {}} />);
    rerender(<SetPasswordDialog isOpen onClose={() => {}} />);
    expect((within(dialog()).getByLabelText("New Password (min 4 chars)") as HTMLInputElement).value).toBe("");
  });
});
