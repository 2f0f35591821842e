import { describe, expect, it } from "vitest";
import { background, type BackgroundPreferences } from "./backgroundStyle";

const colours = (viewKey: string, prefs: Partial<BackgroundPreferences> | null = {}) =>
  background(viewKey, prefs).bubbles.map((bubble) => String(bubble.backgroundImage));

describe("background", () => {
  it("draws four theme bubbles over the page colour by default", () => {
    const drawn = background("dashboard", {});
    expect(colours("dashboard")).toEqual([
      "radial-gradient(circle closest-side, hsla(181, 65%, 25%, 0.25), transparent)",
      "radial-gradient(circle closest-side, hsla(190, 75%, 15%, 0.25), transparent)",
      "radial-gradient(circle closest-side, hsla(170, 50%, 30%, 0.25), transparent)",
      "radial-gradient(circle closest-side, hsla(181, 65%, 25%, 0.25), transparent)",
    ]);
    expect(drawn.base).toEqual({ backgroundColor: "#111827" });
    // Each disc is as wide as its gradient reaches on both sides of its centre.
    expect(drawn.bubbles.map((bubble) => [bubble.width, bubble.height])).toEqual([
      ["60vw", "60vw"],
      ["70vw", "70vw"],
      ["80vw", "80vw"],
      ["50vw", "50vw"],
    ]);
  });

  it.each<[string, Partial<BackgroundPreferences>, number]>([
    ["bubbleCount 2", { bubbleCount: 2 }, 2],
    ["bubbleCount 1", { bubbleCount: 1 }, 1],
    ["bubbleCount 2.7", { bubbleCount: 2.7 }, 2],
    ["bubbleCount 0 (fallback)", { bubbleCount: 0 }, 4],
    ["bubbleCount missing", {}, 4],
    ["bubbleCount above 4", { bubbleCount: 9 }, 4],
  ])("keeps the first bubbles for %s", (_case, prefs, count) => {
    expect(colours("log", prefs)).toEqual(colours("log").slice(0, count));
  });

  it.each<[string, Partial<BackgroundPreferences>, string]>([
    ["brightness 0.6", { bubbleBrightness: 0.6 }, "0.6)"],
    ["brightness 0 (fallback)", { bubbleBrightness: 0 }, "0.25)"],
    ["brightness missing", {}, "0.25)"],
    ["brightness typed as text", { bubbleBrightness: "0.4" as unknown as number }, "0.4)"],
  ])("replaces every alpha for %s", (_case, prefs, alphaEnd) => {
    const alphas = colours("workout", prefs).map((image) => String(image).match(/hsla\([^)]*\)/)?.[0]);
    expect(alphas).toHaveLength(4);
    for (const colour of alphas) expect(colour?.endsWith(alphaEnd)).toBe(true);
  });

  it.each<[string, Partial<BackgroundPreferences>, string | null]>([
    ["speed 20", { bubbleSpeed: 20 }, "bubble-flow 20s ease-in-out infinite"],
    ["speed 0 (fallback)", { bubbleSpeed: 0 }, "bubble-flow 45s ease-in-out infinite"],
    ["speed missing", {}, "bubble-flow 45s ease-in-out infinite"],
    ["speed typed as text", { bubbleSpeed: "30" as unknown as number }, "bubble-flow 30s ease-in-out infinite"],
    ["animation switched off", { isAnimationEnabled: false, bubbleSpeed: 20 }, null],
  ])("animates with %s", (_case, prefs, animation) => {
    expect(background("reports", prefs).animation).toBe(animation);
  });

  it.each([
    ["ai_insights", "hsla(250, 65%, 30%"],
    ["detailed_profile_setup", "hsla(210, 45%, 30%"],
    ["calendar", "hsla(220, 45%, 25%"],
    ["something_else", "hsla(220, 45%, 25%"],
  ])("uses the %s theme (views without one use default)", (view, firstColour) => {
    expect(colours(view)[0]).toContain(firstColour);
  });

  it("moves each bubble from the same place on every view, so a view change never makes it jump", () => {
    const place = (viewKey: string) =>
      background(viewKey, {}).bubbles.map(({ backgroundImage: _colour, ...rest }) => rest);
    expect(place("log")).toEqual(place("settings"));
    expect(place("log").map((bubble) => [bubble["--bubble-dx"], bubble["--bubble-dy"]])).toEqual([
      ["-50vw", "0vh"],
      ["-15vw", "15vh"],
      ["30vw", "-30vh"],
      ["-10vw", "10vh"],
    ]);
  });

  it.each<[string, string, Partial<BackgroundPreferences>, Partial<BackgroundPreferences>, boolean]>([
    ["two views sharing a theme", "ai_chat", {}, {}, false],
    ["two views with their own themes", "log", {}, {}, true],
    ["a new brightness", "ai_chat", {}, { bubbleBrightness: 0.4 }, true],
    ["a new speed only", "ai_chat", {}, { bubbleSpeed: 20 }, false],
  ])("changes its shade (and fades) for %s", (_case, otherView, before, after, changes) => {
    const shade = (viewKey: string, prefs: Partial<BackgroundPreferences>) => background(viewKey, prefs).shade;
    expect(shade("ai_insights", before) !== shade(otherView, after)).toBe(changes);
  });

  it("draws only the grid when gradients are off", () => {
    const drawn = background("dashboard", { isGradientEnabled: false, bubbleCount: 2 });
    expect(drawn.bubbles).toEqual([]);
    expect(drawn.animation).toBeNull();
    expect(String(drawn.base.backgroundImage)).toContain("#171e29 1px");
    expect(drawn.base.backgroundSize).toBe("32px 32px");
    expect(drawn.base.backgroundColor).toBe("#111827");
  });

  it("treats missing preferences as all defaults", () => {
    expect(background("log", null)).toEqual(background("log", {}));
  });
});
