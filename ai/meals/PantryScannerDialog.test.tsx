// @vitest-environment jsdom
import { cleanup, fireEvent, screen, waitFor } from "@testing-library/react";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { showToast } from "../../core/notifications/messages";
import { setPlatformForTests } from "../../core/platform";
import { requestOneShot } from "../client/aiRequests";
import { PANTRY_RECIPES_INSTRUCTION, PANTRY_SCAN_INSTRUCTION, PANTRY_SCAN_PROMPT } from "./estimatePrompts";
import { PantryScannerDialog } from "./PantryScannerDialog";
import { bindWithKey, choosePhoto, dataUrlOf, pendingReply, photoFile, renderOpenable, textReply } from "./testSupport";

vi.mock("../client/aiRequests", async (importOriginal) => ({
  ...(await importOriginal<typeof import("../client/aiRequests")>()),
  requestOneShot: vi.fn(),
}));
vi.mock("../../core/notifications/messages", async (importOriginal) => ({
  ...(await importOriginal<typeof import("../../core/notifications/messages")>()),
  showToast: vi.fn(),
}));

const MAX = 4 * 1024 * 1024;
const toasts = vi.mocked(showToast);

function open() {
  return renderOpenable((isOpen, onClose) => <PantryScannerDialog isOpen={isOpen} onClose={onClose} />);
}

const button = (name: string) => screen.getByRole("button", { name });
const ideasHtml = () => screen.getByTestId("recipe-ideas").innerHTML;

async function scan(content: string, reply: string) {
  const pending = pendingReply();
  vi.mocked(requestOneShot).mockReturnValueOnce(pending.promise);
  choosePhoto(photoFile(100, content));
  await screen.findByText("Scanning...");
  // One scan at a time: neither a recipe search nor another photo while this one runs.
  expect(button("Find Recipes").hasAttribute("disabled")).toBe(true);
  expect(button("Try Again").hasAttribute("disabled")).toBe(true);
  await pending.answer(reply);
}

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

describe("scanning", () => {
  it("a chosen photo goes to the ingredients at once and is sent to the first client", async () => {
    open();
    expect(screen.getByText("Scan Your Pantry or Fridge")).toBeTruthy();
    await scan("fridge", "eggs, milk, spinach");
    expect(requestOneShot).toHaveBeenCalledWith(PANTRY_SCAN_PROMPT, dataUrlOf("fridge"), PANTRY_SCAN_INSTRUCTION);
    expect(screen.getByText("Identified Ingredients:")).toBeTruthy();
    expect(screen.getByText("eggs, milk, spinach")).toBeTruthy();
    expect(screen.getByRole("img", { name: "Pantry" }).getAttribute("src")).toBe(dataUrlOf("fridge"));
    expect(button("Find Recipes").hasAttribute("disabled")).toBe(false);
  });

  it("refuses a photo over 4 MiB and stays on the first step without asking", async () => {
    open();
    choosePhoto(photoFile(MAX + 1));
    expect(toasts.mock.calls).toEqual([["Image size should be less than 4MB.", "error"]]);
    expect(button("Upload Photo")).toBeTruthy();
    expect(requestOneShot).not.toHaveBeenCalled();
  });

  it("says when nothing was identified, and then offers no recipe search", async () => {
    open();
    await scan("dark", "");
    expect(screen.getByText("No ingredients identified. Try a clearer photo.")).toBeTruthy();
    expect(button("Find Recipes").hasAttribute("disabled")).toBe(true);
  });

  it("Try Again drops the photo; a new scan replaces the list", async () => {
    open();
    await scan("fridge", "eggs, milk");
    fireEvent.click(button("Try Again"));
    expect(button("Upload Photo")).toBeTruthy();
    const pending = pendingReply();
    vi.mocked(requestOneShot).mockReturnValueOnce(pending.promise);
    choosePhoto(photoFile(100, "pantry"));
    await screen.findByText("Scanning...");
    await pending.answer("rice, beans");
    expect(screen.getByText("rice, beans")).toBeTruthy();
  });

  it("keeps the former list when a new scan fails, and toasts the failure", async () => {
    vi.spyOn(console, "error").mockImplementation(() => {});
    open();
    await scan("fridge", "eggs, milk");
    fireEvent.click(button("Try Again"));
    vi.mocked(requestOneShot).mockResolvedValueOnce({ kind: "refused", message: "Quota exceeded." });
    choosePhoto(photoFile(100, "pantry"));
    await waitFor(() => expect(toasts).toHaveBeenCalledWith("Quota exceeded.", "error"));
    expect(screen.getByText("eggs, milk")).toBeTruthy();
  });
});

describe("recipe ideas", () => {
  it("asks the second client with the list, shows the formatted ideas, and asks again after going back", async () => {
    open();
    await scan("fridge", "eggs, milk");
    const first = pendingReply();
    vi.mocked(requestOneShot).mockReturnValueOnce(first.promise);
    fireEvent.click(button("Find Recipes"));
    expect(screen.getByText("Recipe Suggestions:")).toBeTruthy();
    expect(screen.getByText("Generating ideas...")).toBeTruthy();
    expect(requestOneShot).toHaveBeenLastCalledWith("Suggest recipes for these ingredients: eggs, milk", null, PANTRY_RECIPES_INSTRUCTION);
    await first.answer("### Omelette\n- **eggs** <3\nQuick.");
    expect(ideasHtml()).toBe(
      '<h3 class="mt-3 mb-1 text-base font-semibold text-teal-300">Omelette</h3><br>' +
        '<ul class="my-1 list-inside list-disc"><li><strong>eggs</strong> &lt;3</li></ul>Quick.',
    );

    fireEvent.click(button("Back to Ingredients"));
    expect(screen.getByText("eggs, milk")).toBeTruthy();
    vi.mocked(requestOneShot).mockResolvedValueOnce(textReply("Pancakes"));
    fireEvent.click(button("Find Recipes"));
    await waitFor(() => expect(ideasHtml()).toBe("Pancakes"));
    expect(requestOneShot).toHaveBeenCalledTimes(3);
  });

  it("closing returns to the first step and drops photo, list and ideas", async () => {
    const { reopen } = open();
    await scan("fridge", "eggs, milk");
    vi.mocked(requestOneShot).mockResolvedValueOnce(textReply("Omelette"));
    fireEvent.click(button("Find Recipes"));
    await waitFor(() => expect(ideasHtml()).toBe("Omelette"));
    fireEvent.click(screen.getByRole("button", { name: "Close" }));
    reopen();
    expect(button("Upload Photo")).toBeTruthy();
    await scan("pantry", "");
    expect(screen.getByText("No ingredients identified. Try a clearer photo.")).toBeTruthy();
  });
});
