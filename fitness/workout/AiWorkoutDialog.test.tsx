// @vitest-environment jsdom
import { useState } from "react";
import { act, cleanup, fireEvent, render, screen, waitFor, within } from "@testing-library/react";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { requestOneShot, type AiOutcome } from "../../ai/client/aiRequests";
import { NO_KEY_MESSAGE } from "../../ai/client/useAiGenerationClient";
import { startApiKeyStore } from "../../ai/keys/apiKeyStore";
import { setPlatformForTests } from "../../core/platform";
import { rootRecord } from "../../core/store/rootRecords";
import { bindRecordsWith, writesOf } from "../../core/testing/records";
import { watchToasts, type ToastWatch } from "../../core/testing/toastWatch";
import { AiWorkoutDialog } from "./AiWorkoutDialog";

vi.mock("../../ai/client/aiRequests", async (importOriginal) => ({
  ...(await importOriginal<typeof import("../../ai/client/aiRequests")>()),
  requestOneShot: vi.fn(),
}));

const DAY = "2024-05-02";
const PLACEHOLDER = "e.g., 'A 30 minute intense run on the treadmill followed by some stretching'";
const request = vi.mocked(requestOneShot);
let toasts: ToastWatch;
let fake: Awaited<ReturnType<typeof bindRecordsWith>>;
let onClose: ReturnType<typeof vi.fn<() => void>>;

async function open({ duration = "30", weight = 75 as unknown, hasKey = true } = {}) {
  fake = await bindRecordsWith();
  if (hasKey) fake.state.secrets.set("gemini", "test-key");
  await startApiKeyStore();
  onClose = vi.fn();
  function Harness() {
    const [isOpen, setOpen] = useState(true);
    const close = () => {
      onClose();
      setOpen(false);
    };
    return <AiWorkoutDialog isOpen={isOpen} onClose={close} day={DAY} durationText={duration} weight={weight} />;
  }
  render(<Harness />);
}

const dialog = () => screen.getByRole("dialog", { name: "Log Workout with AI" });
const describeBox = () => screen.getByPlaceholderText<HTMLTextAreaElement>(PLACEHOLDER);
const logButton = () => within(dialog()).getByRole<HTMLButtonElement>("button", { name: "Log with AI" });
const stored = () => rootRecord("workoutLog").get()[DAY];
const text = (reply: string): AiOutcome => ({ kind: "text", text: reply });

async function logWith(description: string, reply: AiOutcome | null) {
  if (reply) request.mockResolvedValueOnce(reply);
  fireEvent.change(describeBox(), { target: { value: description } });
  await act(async () => {
    fireEvent.click(logButton());
    await new Promise((done) => setTimeout(done, 0));
  });
}

beforeEach(() => {
  toasts = watchToasts();
  request.mockReset();
});
afterEach(() => {
  cleanup();
  toasts.stop();
  vi.restoreAllMocks();
  setPlatformForTests(null);
});

describe("asking the AI", () => {
  it("says which duration it estimates for, in bold", async () => {
    await open({ duration: "45" });
    expect(within(dialog()).getByText("45 minutes").tagName).toBe("STRONG");
  });

  it("sends the description as typed with the weight and duration in the instruction, logs the reply and closes", async () => {
    await open({ duration: "45", weight: "64.5" });
    await logWith("  Intervals on the track & a jog  ", text("Name: Track Intervals, Calories: 480"));
    expect(request).toHaveBeenCalledTimes(1);
    const [prompt, photo, instruction] = request.mock.calls[0];
    expect([prompt, photo]).toEqual(["  Intervals on the track & a jog  ", null]);
    expect(instruction).toContain("their weight (64.5 kg), and the workout duration (45 minutes)");
    expect(stored()).toEqual([
      { id: expect.any(Number), name: "Track Intervals", caloriesBurned: 480, duration: 45, type: "AI Logged", description: "  Intervals on the track &amp; a jog  " },
    ]);
    expect(toasts.shown).toEqual([["AI workout logged!", "success"]]);
    expect(onClose).toHaveBeenCalledTimes(1);
    expect(screen.queryByRole("dialog")).toBeNull();
  });

  it("with an empty duration asks for ' minutes' and stores 0 minutes", async () => {
    await open({ duration: "" });
    await logWith("Some stretching", text("Name: Stretching, Calories: 40"));
    expect(request.mock.calls[0][2]).toContain("the workout duration ( minutes)");
    expect(stored()).toEqual([expect.objectContaining({ name: "Stretching", duration: 0, caloriesBurned: 40 })]);
  });

  it("shows a spinner and takes no second click while the request runs", async () => {
    await open();
    let answer: (outcome: AiOutcome) => void = () => {};
    request.mockReturnValueOnce(new Promise((resolve) => (answer = resolve)));
    fireEvent.change(describeBox(), { target: { value: "Rowing" } });
    fireEvent.click(logButton());
    await waitFor(() => expect(logButton().disabled).toBe(true));
    expect(within(logButton()).getByTestId("spinner")).toBeTruthy();
    fireEvent.click(logButton());
    await act(async () => answer(text("Name: Rowing, Calories: 300")));
    expect(request).toHaveBeenCalledTimes(1);
    expect(stored()).toHaveLength(1);
  });
});

describe("refusals keep the dialog and the text", () => {
  it.each([
    ["a blank description", "   ", "30", "Please describe your workout."],
    ["a duration past a day", "Ultra run", "1441", "Duration must be at most 1440 minutes (24 hours)."],
  ])("%s is refused before anything is sent", async (_case, description, duration, message) => {
    await open({ duration });
    await logWith(description, null);
    expect(request).not.toHaveBeenCalled();
    expect(toasts.shown).toEqual([[message, "error"]]);
    expect(describeBox().value).toBe(description);
  });

  it.each([
    ["a reply without calories", text("Name: Morning Run"), "AI response was not in the expected format. Please try again."],
    ["a reply with no name", text("Calories: 350"), "AI response was not in the expected format. Please try again."],
    ["a provider error", { kind: "refused", message: "API key not valid." } as AiOutcome, "API key not valid."],
    ["an empty reply", { kind: "empty" } as AiOutcome, "Received an empty or invalid response from the AI."],
  ])("%s is shown as an error and nothing is written", async (_case, reply, message) => {
    vi.spyOn(console, "error").mockImplementation(() => {});
    await open();
    await logWith("Morning run", reply);
    await waitFor(() => expect(toasts.shown).toEqual([[message, "error"]]));
    expect(describeBox().value).toBe("Morning run");
    expect(onClose).not.toHaveBeenCalled();
    expect(writesOf(fake, "workoutLog")).toBe(0);
  });

  it("without a key says one is needed and sends nothing", async () => {
    vi.spyOn(console, "error").mockImplementation(() => {});
    await open({ hasKey: false });
    await logWith("Morning run", null);
    await waitFor(() => expect(toasts.shown).toEqual([[NO_KEY_MESSAGE, "error"]]));
    expect(request).not.toHaveBeenCalled();
  });
});
