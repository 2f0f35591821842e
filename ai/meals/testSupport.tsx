import { useState, type ReactElement } from "react";
import { act, fireEvent, render, screen } from "@testing-library/react";
import { vi } from "vitest";
import { bindRecordsWith } from "../../core/testing/records";
import type { AiOutcome } from "../client/aiRequests";
import { startApiKeyStore } from "../keys/apiKeyStore";

// Records over an in-memory platform, with or without a stored Gemini key.
export async function bindWithKey(hasKey: boolean) {
  const fake = await bindRecordsWith({});
  if (hasKey) fake.state.secrets.set("gemini", "test-key");
  await startApiKeyStore();
  return fake;
}

export const textReply = (text: string): AiOutcome => ({ kind: "text", text });

// A reply the test releases when it wants to look at the waiting dialog.
export function pendingReply() {
  let resolve!: (outcome: AiOutcome) => void;
  const promise = new Promise<AiOutcome>((r) => (resolve = r));
  const answer = (text: string) =>
    act(async () => {
      resolve(textReply(text));
      // A macrotask: every promise chained on the reply has run by then.
      await new Promise((done) => setTimeout(done, 0));
    });
  return { promise, answer };
}

// An image of the given size in bytes; its content is tiny so reading it stays fast.
export function photoFile(size: number, content = "img"): File {
  const file = new File([content], "meal.png", { type: "image/png" });
  Object.defineProperty(file, "size", { value: size });
  return file;
}

export const dataUrlOf = (content: string) => `data:image/png;base64,${btoa(content)}`;

export function choosePhoto(file: File) {
  fireEvent.change(screen.getByLabelText("Choose a photo"), { target: { files: [file] } });
}

// Renders a dialog that really closes through its onClose, and can be opened again.
export function renderOpenable(dialog: (isOpen: boolean, onClose: () => void) => ReactElement) {
  const onClose = vi.fn();
  let setOpen: (open: boolean) => void = () => {};
  function Harness() {
    const [isOpen, set] = useState(true);
    setOpen = set;
    return dialog(isOpen, () => {
      onClose();
      set(false);
    });
  }
  render(<Harness />);
  return { onClose, reopen: () => act(() => setOpen(true)) };
}

export const typeInto = (placeholder: string, value: string) =>
  fireEvent.change(screen.getByPlaceholderText(placeholder), { target: { value } });

export const valueOf = (label: string) => (screen.getByLabelText(label) as HTMLInputElement).value;
