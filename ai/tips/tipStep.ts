import { FETCH_FAILED } from "./tipStore";

export const NO_KEY_TIP = "AI Tips enabled, but provider/API key is not configured in settings.";

export interface TipState {
  // AI tips are on and the selected day is today.
  isActive: boolean;
  // The cached value of today's current slot, if any.
  stored: string | undefined;
  isRequestRunning: boolean;
  isKeySet: boolean;
  // The credential store has answered since start; before that "no key" is not yet true.
  isKeyStatusKnown: boolean;
  contextualTip: string;
}

export type TipStep =
  | { kind: "show"; text: string }
  | { kind: "keep" } // a request is running: placeholders stand in until its reply is stored
  | { kind: "markNoKey" } // no key: tell the user and mark the slot
  | { kind: "ask" };

// What one evaluation of the tip card does.
export function tipStep({ isActive, stored, isRequestRunning, isKeySet, isKeyStatusKnown, contextualTip }: TipState): TipStep {
  if (!isActive) return { kind: "show", text: contextualTip };
  if (stored !== undefined) {
    if (stored !== FETCH_FAILED) return { kind: "show", text: stored };
    // A slot marked for want of a key keeps saying so while the key is still missing,
    // rather than flashing the message once and falling back at the next evaluation.
    return { kind: "show", text: isKeySet ? contextualTip : NO_KEY_TIP };
  }
  if (isRequestRunning || !isKeyStatusKnown) return { kind: "keep" };
  if (!isKeySet) return { kind: "markNoKey" };
  return { kind: "ask" };
}
