import { readFileSync } from "node:fs";
import { describe, expect, it } from "vitest";
import { shiftDayKey } from "../../core/dayLog/dayKeys";
import { todayKey } from "../../core/store/dates";
import { AppPage, ONBOARDED_PROFILE } from "./appPage";
import { pageSession } from "./pageSession";

let app: AppPage;
const pages = pageSession();

const today = todayKey();
const ago = (n: number) => shiftDayKey(today, -n);
const DONE = "Challenge completed: 5-Day Workout Streak!";
// Badges are checked only where the app already evaluates them.
const hasBadges = readFileSync(new URL("../../social/socialFeature.ts", import.meta.url), "utf8").includes("useAchievementEvaluation");

const workout = (id: number) => [{ id, name: "Walking", duration: 30, caloriesBurned: 120, type: "Cardio" }];
// Four days of the streak done before today.
const SEED = {
  profile: ONBOARDED_PROFILE,
  challenges: { workout_5_days: { startDate: ago(4), progress: 0, isActive: true } },
  achievements: [],
  workoutLog: { [ago(4)]: workout(1), [ago(3)]: workout(2), [ago(2)]: workout(3), [ago(1)]: workout(4) },
};

interface StoredChallenge {
  startDate: string;
  progress: number;
  isActive?: boolean;
  completedAt?: string[];
}

const challengesView = () => app.page.locator("[data-view='challenges']");
const streakCard = () => challengesView().getByRole("region", { name: "5-Day Workout Streak" });

async function openChallenges() {
  await app.goTo("Challenges");
  await challengesView().getByRole("heading", { name: "Challenges", level: 2 }).waitFor();
}

describe("challenges", () => {
  it("completes the workout streak when today's workout is logged", async () => {
    app = await pages.open({ seed: SEED });
    await app.waitPastSplash();
    await openChallenges();
    await streakCard().getByText("Day 4 of 5").waitFor();
    await streakCard().getByRole("button", { name: "Cancel" }).waitFor();

    await app.goTo("Workout");
    const workoutView = app.page.locator("[data-view='workout']");
    await workoutView.getByPlaceholder("Duration (min)").fill("20");
    await workoutView.getByPlaceholder("Search for exercise...").fill("hiit");
    await workoutView.getByRole("list", { name: "Search Results" }).getByRole("button", { name: "Add HIIT" }).click();
    // The completion's toast may give way at once to the badge it unlocks: the list keeps both.

    await expect
      .poll(async () => ((await app.readRecord("challenges")) as Record<string, StoredChallenge>).workout_5_days)
      .toMatchObject({ startDate: ago(4), progress: 5, isActive: false });
    const stored = ((await app.readRecord("challenges")) as Record<string, StoredChallenge>).workout_5_days;
    expect(stored.completedAt).toHaveLength(1);
    const notifications = (await app.readRecord("notifications")) as Array<{ message: string; type: string }>;
    expect(notifications.filter((entry) => entry.message === DONE)).toMatchObject([{ type: "success" }]);

    await openChallenges();
    await streakCard().getByText(`Completed on ${new Date(stored.completedAt![0]).toLocaleDateString()}`, { exact: false }).waitFor();
    expect(await streakCard().getByRole("button", { name: "Start" }).isVisible()).toBe(true);
    expect(await streakCard().getByRole("progressbar").count()).toBe(0);

    await app.goTo("Activity");
    await app.page.locator("[data-view='activity']").getByText("Completed the challenge: 5-Day Workout Streak!").waitFor();

    if (hasBadges) {
      await expect.poll(async () => ((await app.readRecord("achievements")) as Array<{ id: string }>).map((badge) => badge.id)).toContain("complete_challenge_1");
      const messages = ((await app.readRecord("notifications")) as Array<{ message: string }>).map((entry) => entry.message);
      expect(messages).toContain("Achievement Unlocked: Challenger!");
    }

    // Reloading finds it completed and announces nothing again.
    await app.page.reload();
    await app.waitPastSplash();
    await openChallenges();
    await streakCard().getByText("Completed on", { exact: false }).waitFor();
    expect(((await app.readRecord("challenges")) as Record<string, StoredChallenge>).workout_5_days.completedAt).toHaveLength(1);
  });

  it("shows a missed day and starts the run again from today", async () => {
    app = await pages.open({ seed: { ...SEED, workoutLog: { [ago(4)]: workout(1), [ago(2)]: workout(3), [ago(1)]: workout(4) } } });
    await app.waitPastSplash();
    await openChallenges();
    await streakCard().getByText(`Missed day 2`, { exact: false }).waitFor();
    await streakCard().getByRole("button", { name: "Start Again" }).click();
    await app.toast("Challenge started!").waitFor();
    await streakCard().getByText("Day 0 of 5").waitFor();
    await expect
      .poll(async () => ((await app.readRecord("challenges")) as Record<string, StoredChallenge>).workout_5_days)
      .toEqual({ startDate: today, progress: 0, isActive: true });
  });

  it("fits a narrow window", async () => {
    app = await pages.open({ seed: SEED, width: 600 });
    await app.waitPastSplash();
    await openChallenges();
    await streakCard().getByText("Day 4 of 5").waitFor();
    expect(await app.page.evaluate(() => document.documentElement.scrollWidth)).toBeLessThanOrEqual(600);
  });
});
