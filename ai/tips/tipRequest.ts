import { requestPlain } from "../client/aiRequests";
import { createRunningFlag } from "../../core/util/runningFlag";
import { FETCH_FAILED, storeTip, storedTip } from "./tipStore";
import { rootRecord } from "../../core/store/rootRecords";

export const TIP_FAILED = "Failed to fetch AI tip. Check API key.";

// One tip request at a time, whichever dashboard showing started it.
export const tipRequest = createRunningFlag();

export interface TipRequest {
  day: string;
  slot: string;
  prompt: string;
  // Stored when the provider answers without text.
  fallback: string;
  showToast: (message: string, type?: string) => void;
}

// The reply is stored even when the dashboard has been left meanwhile. Null when a
// request is already running or the slot already holds a value.
export function requestAiTip({ day, slot, prompt, fallback, showToast }: TipRequest): Promise<void> | null {
  if (storedTip(rootRecord("aiTipData").get(), day, slot) !== undefined) return null;
  return tipRequest.run(async () => {
    try {
      const outcome = await requestPlain(prompt, null);
      if (outcome.kind === "refused") throw new Error(TIP_FAILED);
      storeTip(day, slot, outcome.kind === "text" ? outcome.text : fallback);
    } catch (error) {
      console.error("AI Tip Generation Error:", error);
      showToast(error instanceof Error && error.message ? error.message : TIP_FAILED, "error");
      storeTip(day, slot, FETCH_FAILED);
    }
  });
}
