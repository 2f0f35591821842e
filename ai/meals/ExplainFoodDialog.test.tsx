// @vitest-environment jsdom
import { cleanup, fireEvent, screen, waitFor } from "@testing-library/react";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { showToast } from "../../core/notifications/messages";
import { setPlatformForTests } from "../../core/platform";
import { requestOneShot } from "../client/aiRequests";
import { explainInstruction } from "./estimatePrompts";
import { ExplainFoodDialog } from "./ExplainFoodDialog";
import { bindWithKey, pendingReply, renderOpenable, textReply } from "./testSupport";

vi.mock("../client/aiRequests", async (importOriginal) => ({
  ...(await importOriginal<typeof import("../client/aiRequests")>()),
  requestOneShot: vi.fn(),
}));
vi.mock("../../core/notifications/messages", async (importOriginal) => ({
  ...(await importOriginal<typeof import("../../core/notifications/messages")>()),
  showToast: vi.fn(),
}));

const toasts = vi.mocked(showToast);

function open(mealName = "Lentil Soup") {
  return renderOpenable((isOpen, onClose) => (
    <ExplainFoodDialog isOpen={isOpen} onClose={onClose} mealName={mealName} />
  ));
}

// The frame's own close button is an icon; this is the one at the foot of the dialog.
const closeButton = () => screen.getAllByRole("button", { name: "Close" }).find((b) => b.textContent === "Close")!;

beforeEach(async () => {
  await bindWithKey(true);
  toasts.mockReset();
  vi.mocked(requestOneShot).mockReset();
});
afterEach(() => {
  cleanup();
  vi.restoreAllMocks();
  setPlatformForTests(null);
});

// A failure's red line and toast, and a late reply after closing: see aiDialogs.test.tsx.
describe("ExplainFoodDialog", () => {
  it("asks on opening and shows the explanation with its line breaks", async () => {
    const reply = pendingReply();
    vi.mocked(requestOneShot).mockReturnValueOnce(reply.promise);
    open();
    expect(screen.getByRole("dialog", { name: "About Lentil Soup" })).toBeTruthy();
    expect(screen.getByText("AI is thinking...")).toBeTruthy();
    await waitFor(() => expect(requestOneShot).toHaveBeenCalledWith("Explain Lentil Soup", null, explainInstruction("Lentil Soup")));
    await reply.answer("Rich in fibre.\nAlso protein.");
    const text = screen.getByText(/Rich in fibre/);
    expect(text.textContent).toBe("Rich in fibre.\nAlso protein.");
    expect(text.className).toContain("whitespace-pre-line");
    expect(screen.queryByText("AI is thinking...")).toBeNull();
    expect(requestOneShot).toHaveBeenCalledTimes(1);
  });

  it("asks again after being closed and opened again", async () => {
    vi.mocked(requestOneShot).mockResolvedValueOnce(textReply("First answer.")).mockResolvedValueOnce(textReply("Second answer."));
    const { onClose, reopen } = open();
    await screen.findByText("First answer.");
    fireEvent.click(closeButton());
    expect(onClose).toHaveBeenCalledTimes(1);
    reopen();
    expect(screen.getByText("AI is thinking...")).toBeTruthy();
    await screen.findByText("Second answer.");
    expect(requestOneShot).toHaveBeenCalledTimes(2);
  });
});
