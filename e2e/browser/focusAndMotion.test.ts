import { describe, expect, it } from "vitest";
import { AppPage, ONBOARDED_PROFILE } from "./appPage";
import { pageSession } from "./pageSession";

const pages = pageSession();

async function openDashboard(): Promise<AppPage> {
  const app = await pages.open({ seed: { profile: ONBOARDED_PROFILE } });
  await app.waitPastSplash();
  await expect.poll(() => app.shownView().getAttribute("data-view")).toBe("dashboard");
  return app;
}

interface FocusStop {
  name: string;
  outline: string;
  outlineWidth: number;
}

// Presses Tab `count` times and reports each focused control and the outline drawn around it.
async function tabThrough(app: AppPage, count: number): Promise<FocusStop[]> {
  const stops: FocusStop[] = [];
  for (let i = 0; i < count; i++) {
    await app.page.keyboard.press("Tab");
    stops.push(
      await app.page.evaluate(() => {
        const element = document.activeElement as HTMLElement;
        const style = getComputedStyle(element);
        const name = element.getAttribute("aria-label") || element.innerText?.trim() || element.getAttribute("placeholder") || element.tagName;
        return { name, outline: style.outlineStyle, outlineWidth: parseFloat(style.outlineWidth) };
      }),
    );
  }
  return stops;
}

const ringless = (stops: FocusStop[]) => stops.filter((stop) => stop.outline === "none" || !(stop.outlineWidth >= 2));

// Infinite animations still running: what keeps repainting a window nobody touches.
const runningForever = (app: AppPage) =>
  app.page.evaluate(() =>
    document
      .getAnimations()
      .filter((animation) => animation.playState === "running" && animation.effect?.getComputedTiming().iterations === Infinity)
      .map((animation) => ((animation.effect as KeyframeEffect | null)?.target?.hasAttribute("data-bubble") ? "bubble" : "other")),
  );

const bubbleStates = (app: AppPage) =>
  app.page.evaluate(() =>
    document.getAnimations().flatMap((animation) =>
      (animation.effect as KeyframeEffect | null)?.target?.hasAttribute("data-bubble") ? [animation.playState] : [],
    ),
  );

describe("keyboard focus", () => {
  it("rings every control met while tabbing through the sidebar", async () => {
    const app = await openDashboard();
    const stops = await tabThrough(app, 12);
    expect(stops.map((stop) => stop.name)).toEqual(expect.arrayContaining(["Dashboard", "Log Food", "Workout"]));
    expect(ringless(stops)).toEqual([]);
  });

  it("rings a form's fields, whose own classes switch the outline off, and its buttons", async () => {
    const app = await openDashboard();
    await app.goTo("Log Food");
    const field = app.page.getByPlaceholder("Search for food by name...");
    await field.focus();
    const first = await app.page.evaluate(() => getComputedStyle(document.activeElement!).outlineStyle);
    const stops = await tabThrough(app, 5);
    expect(first).not.toBe("none");
    expect(stops.map((stop) => stop.name)).toContain("Search");
    expect(ringless(stops)).toEqual([]);
  });
});

describe("motion", () => {
  it.each<[string, (app: AppPage) => Promise<void>, string[]]>([
    ["with default settings the bubbles flow", async () => {}, ["bubble", "bubble", "bubble", "bubble"]],
    ["the desktop's reduced motion stops every endless animation", (app) => app.page.emulateMedia({ reducedMotion: "reduce" }), []],
  ])("%s", async (_case, ask, expected) => {
    const app = await openDashboard();
    await ask(app);
    await expect.poll(() => runningForever(app)).toEqual(expected);
  });

  it("pauses the background while the window is hidden and resumes it when shown", async () => {
    const app = await openDashboard();
    const show = (state: "hidden" | "visible") =>
      app.page.evaluate((state) => {
        Object.defineProperty(document, "visibilityState", { configurable: true, get: () => state });
        document.dispatchEvent(new Event("visibilitychange"));
      }, state);
    expect(await bubbleStates(app)).toEqual(["running", "running", "running", "running"]);
    await show("hidden");
    await expect.poll(() => bubbleStates(app)).toEqual(["paused", "paused", "paused", "paused"]);
    await show("visible");
    await expect.poll(() => bubbleStates(app)).toEqual(["running", "running", "running", "running"]);
  });
});
