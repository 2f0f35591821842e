import { describe, expect, it } from "vitest";
import { AppPage, ONBOARDED_PROFILE } from "./appPage";
import { pageSession } from "./pageSession";

let app: AppPage;
const pages = pageSession();

describe("the timer window", () => {
  it("opens from the sidebar; the stopwatch laps and stops; the interval timer is ready", async () => {
    app = await pages.open({ seed: { profile: ONBOARDED_PROFILE } });
    await app.waitPastSplash();
    await app.goTo("Timer");
    const dialog = app.page.getByRole("dialog", { name: "Timer" });
    await dialog.waitFor();
    const time = dialog.getByRole("timer", { name: "Stopwatch time" });
    expect(await time.textContent()).toBe("00:00.00");

    await dialog.getByRole("button", { name: "Start", exact: true }).click();
    await expect.poll(() => time.textContent()).not.toBe("00:00.00");
    await dialog.getByRole("button", { name: "Lap", exact: true }).click();
    await dialog.getByRole("button", { name: "Stop", exact: true }).click();
    const laps = dialog.getByRole("list", { name: "Laps" }).getByRole("listitem");
    expect(await laps.allTextContents()).toEqual([expect.stringMatching(/^Lap 100:0\d\.\d\d$/)]);
    expect(await dialog.getByRole("button", { name: "Lap", exact: true }).isDisabled()).toBe(true);
    const stoppedAt = await time.textContent();
    await app.page.waitForTimeout(300);
    expect(await time.textContent()).toBe(stoppedAt);

    await dialog.getByRole("tab", { name: "Interval Timer" }).click();
    await dialog.getByText("Ready", { exact: true }).waitFor();
    expect(await dialog.getByRole("timer", { name: "Time left" }).textContent()).toBe("00:20");
    expect(await dialog.getByText("Total Time: 01:50", { exact: true }).isVisible()).toBe(true);

    await dialog.getByRole("button", { name: "Close", exact: true }).last().click();
    await dialog.waitFor({ state: "detached" });
  });
});
