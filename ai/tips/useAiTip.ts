import { useEffect, useEffectEvent } from "react";
import { showOutcome } from "../../core/notifications/outcome";
import { todayKey } from "../../core/store/dates";
import { useRecordValue } from "../../core/store/rootRecords";
import { DEFAULT_TIP } from "../../core/weather/defaultTip";
import { useApiKeyStatus } from "../keys/apiKeyStore";
import { buildTipPrompt, type TipPromptInput } from "./tipPrompt";
import { requestAiTip, storeTip, tipRequest } from "./tipOperations";
import { tipSlot } from "./tipSlot";
import { NO_KEY_TIP, tipStep } from "./tipStep";
import { FETCH_FAILED, storedTip } from "./tipStore";
import { useRunningFlag } from "../../core/util/runningFlag";

export interface AiTipInput extends Omit<TipPromptInput, "now" | "locale"> {
  // AI tips are on and the selected day is today; otherwise the rule-based tip shows.
  isActive: boolean;
  isHourly: boolean;
  contextualTip: string;
}

export interface AiTip {
  text: string;
  isLoading: boolean;
}

// The tip card's text. Evaluated on every render: no timer drives it, so a new hour or
// part of the day takes effect at the next change of any input.
export function useAiTip(input: AiTipInput): AiTip {
  const { isActive, isHourly, contextualTip } = input;
  const tipData = useRecordValue("aiTipData");
  const isRequestRunning = useRunningFlag(tipRequest);
  const { isCurrentKeySet, isKnown } = useApiKeyStatus();

  const day = todayKey();
  const slot = tipSlot(new Date().getHours(), isHourly);
  const step = tipStep({ isActive, stored: storedTip(tipData, day, slot), isRequestRunning, isKeySet: isCurrentKeySet, isKeyStatusKnown: isKnown, contextualTip });
  // While a request runs the card shows placeholders, so the text beneath them is moot.
  const text = step.kind === "show" ? step.text : step.kind === "markNoKey" ? NO_KEY_TIP : DEFAULT_TIP;

  const ask = useEffectEvent(() => {
    const { placeName, weather, goals, meals, workouts, profileName } = input;
    const prompt = buildTipPrompt({ now: new Date(), placeName, weather, goals, meals, workouts, profileName });
    // A failure is told even when the dashboard was left meanwhile.
    void requestAiTip({ day, slot, prompt, fallback: contextualTip })?.then((failure) => {
      if (failure) showOutcome(failure);
    });
  });

  useEffect(() => {
    if (step.kind === "markNoKey") storeTip(day, slot, FETCH_FAILED);
    else if (step.kind === "ask") ask();
  }, [step.kind, day, slot]);

  return { text, isLoading: step.kind === "keep" || step.kind === "ask" };
}
