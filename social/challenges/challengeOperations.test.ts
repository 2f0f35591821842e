import { afterEach, describe, expect, it } from "vitest";
import { setPlatformForTests } from "../../core/platform";
import type { Challenges } from "../../core/records/achievements";
import { rootRecord } from "../../core/store/rootRecords";
import { bindRecordsWith, writesOf } from "../../core/testing/records";
import { settle } from "../../core/testing/storeFixture";
import { cancelChallenge, checkInChallenge, completeDueChallenges, startChallenge, startChallengeAgain } from "./challengeOperations";
import { challengeCompletions } from "./challengeTransforms";

const TODAY = "2025-03-10";
const challenges = () => rootRecord("challenges").get();
const ok = (message: string) => ({ type: "success", message });
const error = (message: string) => ({ type: "error", message });
const workout = (id: number) => [{ id, name: "Run", duration: 30, caloriesBurned: 300 }];

afterEach(() => setPlatformForTests(null));

describe("starting and cancelling", () => {
  it("starts a challenge today and refuses a second start while it runs", async () => {
    const fake = await bindRecordsWith();
    expect(startChallenge("workout_5_days", TODAY)).toEqual(ok("Challenge started!"));
    expect(challenges()).toEqual({ workout_5_days: { startDate: TODAY, progress: 0, isActive: true } });
    await settle();
    expect(writesOf(fake, "challenges")).toBe(1);

    expect(startChallenge("workout_5_days", "2025-03-11")).toEqual(error("Challenge already active."));
    await settle();
    expect(writesOf(fake, "challenges")).toBe(1);
    expect(challenges().workout_5_days.startDate).toBe(TODAY);
  });

  it("counts an entry stored without the flag as running", async () => {
    await bindRecordsWith({ challenges: { no_sugar_7: { startDate: "2025-03-01", progress: 0 } } });
    expect(startChallenge("no_sugar_7", TODAY)).toEqual(error("Challenge already active."));
    expect(cancelChallenge("no_sugar_7")).toEqual(ok("Challenge cancelled."));
    expect(challenges()).toEqual({});
  });

  it("records the new start day when a cancelled challenge is started again", async () => {
    await bindRecordsWith({ challenges: { hydration_7_days: { startDate: "2025-02-01", progress: 0, isActive: true } } });
    expect(cancelChallenge("hydration_7_days")).toEqual(ok("Challenge cancelled."));
    expect(challenges()).toEqual({});
    expect(startChallenge("hydration_7_days", TODAY)).toEqual(ok("Challenge started!"));
    expect(challenges().hydration_7_days).toEqual({ startDate: TODAY, progress: 0, isActive: true });
  });

  it("keeps earlier completions through a cancel and a new start, but not the old check-ins", async () => {
    const done = ["2025-01-05T18:00:00.000Z"];
    await bindRecordsWith({
      challenges: { mindful_eating_3: { startDate: "2025-03-08", progress: 0, isActive: true, completedAt: done, checkIns: ["2025-03-08"] } },
    });
    expect(cancelChallenge("mindful_eating_3")).toEqual(ok("Challenge cancelled."));
    expect(challenges().mindful_eating_3).toMatchObject({ isActive: false, completedAt: done });
    expect(cancelChallenge("mindful_eating_3")).toEqual(error("Start the challenge first."));

    expect(startChallenge("mindful_eating_3", TODAY)).toEqual(ok("Challenge started!"));
    expect(challenges().mindful_eating_3).toEqual({ startDate: TODAY, progress: 0, isActive: true, completedAt: done });
  });

  it.each([
    ["a monthly budget of 0", { weekly: 50, monthly: 0 }, error("Set a monthly budget above €0 first.")],
    ["no monthly figure (the tracker's €800)", { weekly: 50 }, ok("Challenge started!")],
  ])("the budget challenge with %s", async (_, budgetSettings, outcome) => {
    await bindRecordsWith({ budgetSettings });
    expect(startChallenge("budget_master_1_month", TODAY)).toEqual(outcome);
    expect(challenges().budget_master_1_month !== undefined).toBe(outcome.type === "success");
  });

  it("starts a failed run again from today", async () => {
    await bindRecordsWith({ challenges: { workout_5_days: { startDate: "2025-03-01", progress: 0, isActive: true } } });
    expect(startChallengeAgain("workout_5_days", TODAY)).toEqual(ok("Challenge started!"));
    expect(challenges().workout_5_days).toEqual({ startDate: TODAY, progress: 0, isActive: true });
  });
});

describe("checking in", () => {
  it("marks today once, and only for a running challenge", async () => {
    await bindRecordsWith({ challenges: { mindful_eating_3: { startDate: "2025-03-09", progress: 0, isActive: true, checkIns: ["2025-03-09"] } } });
    expect(checkInChallenge("mindful_eating_3", TODAY)).toEqual(ok("Checked in for today!"));
    expect(checkInChallenge("mindful_eating_3", TODAY)).toEqual({ type: "info", message: "Already checked in for today." });
    expect(challenges().mindful_eating_3.checkIns).toEqual(["2025-03-09", TODAY]);
    cancelChallenge("mindful_eating_3");
    expect(checkInChallenge("mindful_eating_3", TODAY)).toEqual(error("Start the challenge first."));
  });
});

describe("completing", () => {
  const NOW = new Date("2025-03-10T19:30:00.000Z");

  it("stores a met run once: inactive, progress at the duration, the moment added to earlier ones", async () => {
    await bindRecordsWith({
      challenges: {
        workout_5_days: { startDate: "2025-03-06", progress: 0, isActive: true, completedAt: ["2024-11-02T10:00:00.000Z"] },
        hydration_7_days: { startDate: TODAY, progress: 0, isActive: true },
      },
      workoutLog: Object.fromEntries(["2025-03-06", "2025-03-07", "2025-03-08", "2025-03-09", TODAY].map((day, i) => [day, workout(i + 1)])),
    });
    expect(completeDueChallenges(TODAY, NOW).map((definition) => definition.id)).toEqual(["workout_5_days"]);
    expect(challenges()).toEqual({
      workout_5_days: { startDate: "2025-03-06", progress: 5, isActive: false, completedAt: ["2024-11-02T10:00:00.000Z", NOW.toISOString()] },
      hydration_7_days: { startDate: TODAY, progress: 0, isActive: true },
    });
    expect(completeDueChallenges(TODAY, NOW)).toEqual([]);
    expect(challenges().workout_5_days.completedAt).toHaveLength(2);
  });

  it("leaves running, failed and unknown entries alone", async () => {
    const stored: Challenges = {
      workout_5_days: { startDate: "2025-03-08", progress: 0, isActive: true },
      no_sugar_7: { startDate: "2025-03-01", progress: 0, isActive: true },
      some_old_challenge: { startDate: "2024-01-01", progress: 0, isActive: true },
    };
    const fake = await bindRecordsWith({ challenges: stored, workoutLog: { "2025-03-08": workout(1), "2025-03-09": workout(2) } });
    expect(completeDueChallenges(TODAY, NOW)).toEqual([]);
    await settle();
    expect(writesOf(fake, "challenges")).toBe(0);
    expect(challenges()).toEqual(stored);
  });
});

describe("completions for the feed", () => {
  it("lists every completed run of a known challenge, newest first", () => {
    const stored: Challenges = {
      workout_5_days: { startDate: "2025-03-01", progress: 5, isActive: false, completedAt: ["2025-01-05T10:00:00.000Z", "2025-03-05T10:00:00.000Z"] },
      no_sugar_7: { startDate: "2025-02-01", progress: 7, isActive: true, completedAt: ["2025-02-08T07:00:00.000Z"] },
      some_old_challenge: { startDate: "2024-01-01", progress: 1, completedAt: ["2025-03-09T10:00:00.000Z"] },
      hydration_7_days: { startDate: "2025-03-01", progress: 0, isActive: true },
    };
    expect(challengeCompletions(stored)).toEqual([
      { challengeId: "workout_5_days", name: "5-Day Workout Streak", moment: "2025-03-05T10:00:00.000Z" },
      { challengeId: "no_sugar_7", name: "7-Day No Sugar Challenge", moment: "2025-02-08T07:00:00.000Z" },
      { challengeId: "workout_5_days", name: "5-Day Workout Streak", moment: "2025-01-05T10:00:00.000Z" },
    ]);
  });
});
