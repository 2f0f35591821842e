import { describe, expect, it } from "vitest";
import { budgetFromDraft, draftFromSettings, hasRefusedBudget } from "./budgetDraft";

describe("the budget form", () => {
  it.each([
    [{ weekly: 150, monthly: 600 }, { weekly: "150", monthly: "600" }],
    [{ weekly: 0, monthly: 12.5 }, { weekly: "0", monthly: "12.5" }],
    [{}, { weekly: "200", monthly: "800" }],
  ])("starts from %j as %j", (settings, draft) => {
    expect(draftFromSettings(settings)).toEqual(draft);
  });

  it.each([
    [{ weekly: "150", monthly: "600" }, { weekly: 150, monthly: 600 }, false],
    [{ weekly: "", monthly: " " }, { weekly: 0, monthly: 0 }, false],
    [{ weekly: "0", monthly: "750,50" }, { weekly: 0, monthly: 750.5 }, false],
    [{ weekly: "-1", monthly: "600" }, null, true],
    [{ weekly: "150", monthly: "lots" }, null, true],
    [{ weekly: "150", monthly: "1e3" }, null, true],
  ])("reads %j as %j (refused: %s)", (draft, budget, refused) => {
    expect(budgetFromDraft(draft)).toEqual(budget);
    expect(hasRefusedBudget(draft)).toBe(refused);
  });
});
