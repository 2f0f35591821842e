// The only writers of aiTipData.
import { refused, type Outcome } from "../../core/notifications/outcome";
import { rootRecord } from "../../core/store/rootRecords";
import { createRunningFlag } from "../../core/util/runningFlag";
import { requestPlain } from "../client/aiRequests";
import { FETCH_FAILED, storedTip, withFirstTip } from "./tipStore";

export const TIP_FAILED = "Failed to fetch AI tip. Check API key.";

// One tip request at a time, whichever dashboard showing started it.
export const tipRequest = createRunningFlag();

export function storeTip(day: string, slot: string, value: string): void {
  rootRecord("aiTipData").set((tipData) => withFirstTip(tipData, day, slot, value));
}

export interface TipRequest {
  day: string;
  slot: string;
  prompt: string;
  // Stored when the provider answers without text.
  fallback: string;
}

// The reply is stored even when the dashboard has been left meanwhile; a failure marks
// the slot and resolves to the error to tell (a success tells nothing). Null when a
// request is already running or the slot already holds a value.
export function requestAiTip({ day, slot, prompt, fallback }: TipRequest): Promise<Outcome | null> | null {
  if (storedTip(rootRecord("aiTipData").get(), day, slot) !== undefined) return null;
  return tipRequest.run(async () => {
    try {
      const outcome = await requestPlain(prompt, null);
      if (outcome.kind === "refused") throw new Error(TIP_FAILED);
      storeTip(day, slot, outcome.kind === "text" ? outcome.text : fallback);
      return null;
    } catch (error) {
      console.error("AI Tip Generation Error:", error);
      storeTip(day, slot, FETCH_FAILED);
      return refused(error instanceof Error && error.message ? error.message : TIP_FAILED);
    }
  });
}
