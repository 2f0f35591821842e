// @vitest-environment jsdom
import { cleanup, fireEvent, screen, waitFor, within } from "@testing-library/react";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { requestOneShot } from "../../ai/client/aiRequests";
import { NO_KEY_MESSAGE } from "../../ai/client/useAiGenerationClient";
import { bindWithKey, pendingReply, renderOpenable, textReply } from "../../ai/meals/testSupport";
import { setPlatformForTests } from "../../core/platform";
import { rootRecord } from "../../core/store/rootRecords";
import { watchToasts, type ToastWatch } from "../../core/testing/toastWatch";
import { AiPlanDialog } from "./AiPlanDialog";
import { AI_PLAN_INSTRUCTION, PLAN_FORMAT_MESSAGE } from "./planReply";

vi.mock("../../ai/client/aiRequests", async (importOriginal) => ({
  ...(await importOriginal<typeof import("../../ai/client/aiRequests")>()),
  requestOneShot: vi.fn(),
}));

const PLACEHOLDER = "e.g., A 3-day full body workout plan for a beginner";
const REPLY = [
  "**Plan Name:** Push & Pull",
  "**Description:** Two strength days.",
  "**Avg. Duration (min):** 40",
  "---",
  "**Day 1: Push**",
  "- Bench Press: 3x8",
  "- Dips: 3x10",
  "---",
  "**Day 2: Rest**",
].join("\n");
const NOW = new Date(2024, 5, 3, 9, 0).getTime();

let toasts: ToastWatch;
const request = vi.mocked(requestOneShot);

const open = () => renderOpenable((isOpen, onClose) => <AiPlanDialog isOpen={isOpen} onClose={onClose} />);
const describePlan = (text: string) => fireEvent.change(screen.getByPlaceholderText(PLACEHOLDER), { target: { value: text } });
const generate = () => fireEvent.click(screen.getByRole("button", { name: "Generate Plan" }));
const descriptionField = () => screen.getByPlaceholderText(PLACEHOLDER) as HTMLTextAreaElement;
const preview = () => screen.findByRole("heading", { name: "Push & Pull" });

async function generateWith(reply: string, description = "A push pull plan") {
  request.mockResolvedValueOnce(textReply(reply));
  describePlan(description);
  generate();
}

beforeEach(async () => {
  vi.useFakeTimers({ toFake: ["Date"] });
  vi.setSystemTime(NOW);
  await bindWithKey(true);
  request.mockReset();
  toasts = watchToasts();
});
afterEach(() => {
  cleanup();
  toasts.stop();
  vi.useRealTimers();
  vi.restoreAllMocks();
  setPlatformForTests(null);
});

describe("asking", () => {
  it("sends the description as typed with the plan instruction, busy until the reply", async () => {
    const reply = pendingReply();
    request.mockReturnValueOnce(reply.promise);
    open();
    describePlan("  3 days, beginner ");
    generate();
    const button = screen.getByRole("button", { name: "Generate Plan" });
    expect([button.hasAttribute("disabled"), button.querySelector("[data-testid=spinner]") !== null]).toEqual([true, true]);
    expect(request).toHaveBeenCalledWith("  3 days, beginner ", null, AI_PLAN_INSTRUCTION);
    await reply.answer(REPLY);
    await preview();
  });

  it.each([[""], [" \n "]])("asks for a description when it is %j, without a request", (blank) => {
    open();
    describePlan(blank);
    generate();
    expect(toasts.shown).toEqual([["Please describe the plan you want.", "error"]]);
    expect(request).not.toHaveBeenCalled();
  });

  it("refuses a reply off the format and keeps the description", async () => {
    vi.spyOn(console, "error").mockImplementation(() => {});
    open();
    await generateWith(REPLY.replace("**Description:**", "Description:"));
    await waitFor(() => expect(toasts.shown).toEqual([[PLAN_FORMAT_MESSAGE, "error"]]));
    expect(descriptionField().value).toBe("A push pull plan");
    expect(screen.queryByRole("button", { name: "Save Plan" })).toBeNull();
  });

  it("shows the provider's failure as an error toast", async () => {
    vi.spyOn(console, "error").mockImplementation(() => {});
    await bindWithKey(false);
    open();
    describePlan("A plan");
    generate();
    await waitFor(() => expect(toasts.shown).toEqual([[NO_KEY_MESSAGE, "error"]]));
    expect(request).not.toHaveBeenCalled();
  });
});

describe("the preview", () => {
  it("shows the plan read from the reply; Back returns to the description", async () => {
    open();
    await generateWith(REPLY);
    await preview();
    expect(screen.getByText("Two strength days.")).toBeTruthy();
    const days = screen.getByRole("list", { name: "Schedule" });
    expect(within(days).getAllByRole("heading").map((day) => day.textContent)).toEqual(["Day 1: Push", "Day 2: Rest"]);
    expect(within(days).getByText("Dips: 3x10")).toBeTruthy();
    expect(within(days).getByText("Rest Day")).toBeTruthy();

    fireEvent.click(screen.getByRole("button", { name: "Back" }));
    expect(descriptionField().value).toBe("A push pull plan");
    expect(rootRecord("customWorkoutPlans").get()).toEqual([]);
  });

  it("Save Plan stores the plan at the end, confirms and closes; reopening starts empty", async () => {
    const earlier = { id: "custom-1", name: "Mine", description: "", schedule: [] };
    rootRecord("customWorkoutPlans").set([earlier]);
    const { onClose, reopen } = open();
    await generateWith(REPLY);
    await preview();
    fireEvent.click(screen.getByRole("button", { name: "Save Plan" }));
    expect(rootRecord("customWorkoutPlans").get()).toEqual([
      earlier,
      {
        id: `custom-ai-${NOW}`,
        name: "Push &amp; Pull",
        description: "Two strength days.",
        duration: 40,
        schedule: [
          { day: 1, focus: "Push", exercises: ["Bench Press: 3x8", "Dips: 3x10"] },
          { day: 2, focus: "Rest", exercises: [] },
        ],
      },
    ]);
    expect(toasts.shown).toEqual([["AI Plan saved!", "success"]]);
    expect(onClose).toHaveBeenCalledTimes(1);
    reopen();
    expect(descriptionField().value).toBe("");
  });

  it("closing drops the preview and the description", async () => {
    const { reopen } = open();
    await generateWith(REPLY);
    await preview();
    fireEvent.click(screen.getByRole("button", { name: "Close" }));
    reopen();
    expect(screen.queryByRole("heading", { name: "Push & Pull" })).toBeNull();
    expect(descriptionField().value).toBe("");
    expect(rootRecord("customWorkoutPlans").get()).toEqual([]);
  });
});
