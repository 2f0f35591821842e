import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { bindRecordsWith } from "../../core/testing/records";
import { refused, type Outcome } from "../../core/notifications/outcome";
import { setPlatformForTests } from "../../core/platform";
import { rootRecord } from "../../core/store/rootRecords";
import { requestPlain, type AiOutcome } from "../client/aiRequests";
import { requestAiTip, TIP_FAILED } from "./tipOperations";
import { FETCH_FAILED } from "./tipStore";

vi.mock("../client/aiRequests", async (importOriginal) => ({ ...(await importOriginal<object>()), requestPlain: vi.fn() }));

const DAY = "2024-05-02";
const ASK = { day: DAY, slot: "noon", prompt: "A tip, please.", fallback: "Rule tip" };

describe("requestAiTip", () => {
  beforeEach(async () => {
    await bindRecordsWith({ aiTipData: { [DAY]: { morning: "Earlier" } } });
    vi.mocked(requestPlain).mockReset();
    vi.spyOn(console, "error").mockImplementation(() => {});
  });
  afterEach(() => {
    vi.restoreAllMocks();
    setPlatformForTests(null);
  });

  it.each<[string, () => Promise<AiOutcome>, string, Outcome | null]>([
    ["a reply stores its text and tells nothing", async () => ({ kind: "text", text: "Drink water." }), "Drink water.", null],
    ["a reply without text stores the rule tip", async () => ({ kind: "empty" }), "Rule tip", null],
    ["a refusal marks the slot and tells the key message", async () => ({ kind: "refused", message: "API key not valid" }), FETCH_FAILED, refused(TIP_FAILED)],
    ["a failed request marks the slot and tells its reason", () => Promise.reject(new Error("no network")), FETCH_FAILED, refused("no network")],
  ])("%s", async (_label, reply, stored, outcome) => {
    vi.mocked(requestPlain).mockImplementationOnce(reply);
    await expect(requestAiTip(ASK)).resolves.toEqual(outcome);
    expect(requestPlain).toHaveBeenCalledWith("A tip, please.", null);
    expect(rootRecord("aiTipData").get()).toEqual({ [DAY]: { morning: "Earlier", noon: stored } });
  });

  it("asks nothing for a slot that holds a value, nor while another request runs", async () => {
    expect(requestAiTip({ ...ASK, slot: "morning" })).toBeNull();
    let answer: (outcome: AiOutcome) => void = () => {};
    vi.mocked(requestPlain).mockImplementationOnce(() => new Promise((resolve) => (answer = resolve)));
    const first = requestAiTip(ASK);
    expect(requestAiTip({ ...ASK, slot: "night" })).toBeNull();
    answer({ kind: "text", text: "Walk." });
    await first;
    expect(requestPlain).toHaveBeenCalledTimes(1);
  });
});
