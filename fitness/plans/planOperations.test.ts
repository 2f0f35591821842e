import { afterEach, beforeEach, describe, expect, it } from "vitest";
import type { WorkoutPlan } from "../../core/records/workouts";
import { setPlatformForTests } from "../../core/platform";
import { rootRecord } from "../../core/store/rootRecords";
import { bindRecordsWith, bindStoredRecords, writesOf } from "../../core/testing/records";
import { settle } from "../../core/testing/storeFixture";
import { emptyDraft, type PlanDraft } from "./planDraft";
import { createPlan, deletePlan, saveAiPlan, startPlan, updatePlan } from "./planOperations";
import { presetWorkoutPlans } from "./presetWorkoutPlans";

const aiPlan: WorkoutPlan = {
  id: "custom-ai-5",
  name: "Run & Lift",
  description: "Mixed",
  duration: 35,
  schedule: [{ day: 1, focus: "Run <easy>", exercises: ["- not a hyphen bullet & more"] }],
};
const handPlan: WorkoutPlan = { id: "custom-9", name: "Mine", description: "", schedule: [{ day: 1, focus: "", exercises: [], id: 9.5 }] };

const draft = (name: string): PlanDraft => ({ ...emptyDraft(() => 4.5), name });
const plans = () => rootRecord("customWorkoutPlans").get();

let fake: Awaited<ReturnType<typeof bindRecordsWith>>;
beforeEach(async () => {
  fake = await bindRecordsWith({ customWorkoutPlans: [handPlan, aiPlan], activeWorkoutPlan: { planId: "wp_2", startDate: "2024-01-01" } });
});
afterEach(() => setPlatformForTests(null));

describe("plan changes", () => {
  it("creates a plan at the end, with a fresh id and no duration", () => {
    expect(createPlan(draft("Legs & Core"), 1_700_000_000_123)).toEqual({ type: "success", message: "Plan created!" });
    expect(plans().at(-1)).toEqual({
      id: "custom-1700000000123",
      name: "Legs &amp; Core",
      description: "",
      schedule: [{ day: 1, focus: "", exercises: [], id: 4.5 }],
    });
    expect(plans()).toHaveLength(3);
  });

  it("updates the plan in place and keeps the fields the editor does not show", () => {
    expect(updatePlan("custom-ai-5", draft("Run only"))).toEqual({ type: "success", message: "Plan updated!" });
    expect(plans().map((plan) => plan.id)).toEqual(["custom-9", "custom-ai-5"]);
    expect(plans()[1]).toMatchObject({ id: "custom-ai-5", name: "Run only", duration: 35, schedule: [{ day: 1, focus: "", exercises: [] }] });
    expect(plans()[0]).toEqual(handPlan);
  });

  it("adds an edited plan again when it has gone meanwhile, rather than losing it", () => {
    deletePlan("custom-9");
    updatePlan("custom-9", draft("Back again"));
    expect(plans().map((plan) => [plan.id, plan.name])).toEqual([
      ["custom-ai-5", "Run & Lift"],
      ["custom-9", "Back again"],
    ]);
  });

  it("deletes only that plan and leaves the active plan as it was", () => {
    startPlan(handPlan, "2024-02-01");
    expect(deletePlan("custom-9")).toEqual({ type: "success", message: "Plan deleted." });
    expect(plans()).toEqual([aiPlan]);
    expect(rootRecord("activeWorkoutPlan").get()).toEqual({ planId: "custom-9", startDate: "2024-02-01" });
  });

  it("stores an AI plan with its texts escaped once", () => {
    expect(saveAiPlan({ ...aiPlan, id: "custom-ai-6" })).toEqual({ type: "success", message: "AI Plan saved!" });
    expect(plans().at(-1)).toEqual({
      ...aiPlan,
      id: "custom-ai-6",
      name: "Run &amp; Lift",
      schedule: [{ day: 1, focus: "Run &lt;easy&gt;", exercises: ["- not a hyphen bullet &amp; more"] }],
    });
  });

  it("stores what reads back the same after a restart", async () => {
    createPlan(draft("Legs & Core"), 1_700_000_000_123);
    saveAiPlan({ ...aiPlan, id: "custom-ai-6" });
    startPlan(handPlan, "2024-02-01");
    const before = [plans(), rootRecord("activeWorkoutPlan").get()];
    await settle();
    expect([writesOf(fake, "customWorkoutPlans"), writesOf(fake, "activeWorkoutPlan")]).toEqual([1, 1]);
    await bindStoredRecords(Object.fromEntries(fake.entries));
    expect([plans(), rootRecord("activeWorkoutPlan").get()]).toEqual(before);
  });
});

describe("starting a plan", () => {
  it.each([
    ["a built-in plan", presetWorkoutPlans[0], "You have started the 3-Day Full Body Blast plan!"],
    ["a stored plan, named as typed", { ...handPlan, name: "Legs &amp; Core" }, "You have started the Legs & Core plan!"],
  ])("replaces the active plan with %s from today", (_case, plan, message) => {
    expect(startPlan(plan, "2024-03-09")).toEqual({ type: "success", message });
    expect(rootRecord("activeWorkoutPlan").get()).toEqual({ planId: plan.id, startDate: "2024-03-09" });
  });
});
