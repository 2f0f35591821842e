import { describe, expect, it } from "vitest";
import { FETCH_FAILED } from "./tipStore";
import { NO_KEY_TIP, tipStep, type TipState } from "./tipStep";

const base: TipState = { isActive: true, stored: undefined, isRequestRunning: false, isKeySet: true, isKeyStatusKnown: true, contextualTip: "Rule tip" };

describe("tipStep", () => {
  it.each<[string, Partial<TipState>, ReturnType<typeof tipStep>]>([
    ["AI tips off or another day: the rule tip, even with a cached tip", { isActive: false, stored: "AI tip" }, { kind: "show", text: "Rule tip" }],
    ["a cached tip", { stored: "AI tip", isRequestRunning: true, isKeySet: false }, { kind: "show", text: "AI tip" }],
    ["a failed slot with a key: the rule tip", { stored: FETCH_FAILED }, { kind: "show", text: "Rule tip" }],
    ["a failed slot still without a key: the key message", { stored: FETCH_FAILED, isKeySet: false }, { kind: "show", text: NO_KEY_TIP }],
    ["an empty slot while a request runs", { isRequestRunning: true, isKeySet: false }, { kind: "keep" }],
    ["an empty slot without a key", { isKeySet: false }, { kind: "markNoKey" }],
    ["an empty slot before the credential store answered", { isKeySet: false, isKeyStatusKnown: false }, { kind: "keep" }],
    ["an empty slot with a key", {}, { kind: "ask" }],
  ])("%s", (_, state, step) => {
    expect(tipStep({ ...base, ...state })).toEqual(step);
  });
});
