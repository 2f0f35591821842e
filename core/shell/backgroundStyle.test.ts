import { describe, expect, it } from "vitest";
import { backgroundStyle, type BackgroundPreferences } from "./backgroundStyle";

const radialLayers = (image: string) => image.match(/radial-gradient\([^()]*\([^()]*\)[^()]*\)/g) ?? [];

describe("backgroundStyle", () => {
  it("draws four theme bubbles over the page colour by default", () => {
    const style = backgroundStyle("dashboard", {});
    expect(radialLayers(style.backgroundImage)).toEqual([
      "radial-gradient(circle at 10% 20%, hsla(181, 65%, 25%, 0.25), transparent 30vw)",
      "radial-gradient(circle at 80% 30%, hsla(190, 75%, 15%, 0.25), transparent 35vw)",
      "radial-gradient(circle at 40% 80%, hsla(170, 50%, 30%, 0.25), transparent 40vw)",
      "radial-gradient(circle at 90% 95%, hsla(181, 65%, 25%, 0.25), transparent 25vw)",
    ]);
    expect(style.backgroundImage.endsWith("linear-gradient(#111827, #111827)")).toBe(true);
    expect(style.backgroundSize).toBe("150% 150%, 150% 150%, 150% 150%, 150% 150%, 100% 100%");
    expect(style.transition).toBe("background 0.5s ease");
  });

  it.each<[string, Partial<BackgroundPreferences>, number]>([
    ["bubbleCount 2", { bubbleCount: 2 }, 2],
    ["bubbleCount 1", { bubbleCount: 1 }, 1],
    ["bubbleCount 0 (fallback)", { bubbleCount: 0 }, 4],
    ["bubbleCount missing", {}, 4],
    ["bubbleCount above 4", { bubbleCount: 9 }, 4],
  ])("keeps the first bubbles for %s", (_case, prefs, count) => {
    const style = backgroundStyle("log", prefs);
    expect(radialLayers(style.backgroundImage)).toHaveLength(count);
    expect(style.backgroundSize.split(", ")).toHaveLength(count + 1);
  });

  it("keeps the first two bubbles, in order, for bubbleCount 2", () => {
    const layers = radialLayers(backgroundStyle("log", { bubbleCount: 2 }).backgroundImage);
    expect(layers.map((layer) => layer.slice(0, 32))).toEqual([
      "radial-gradient(circle at 10% 20",
      "radial-gradient(circle at 80% 30",
    ]);
  });

  it.each<[string, Partial<BackgroundPreferences>, string]>([
    ["brightness 0.6", { bubbleBrightness: 0.6 }, "0.6)"],
    ["brightness 0 (fallback)", { bubbleBrightness: 0 }, "0.25)"],
    ["brightness missing", {}, "0.25)"],
  ])("replaces every alpha for %s", (_case, prefs, alphaEnd) => {
    const colours = backgroundStyle("workout", prefs).backgroundImage.match(/hsla\([^)]*\)/g) ?? [];
    expect(colours).toHaveLength(4);
    for (const colour of colours) expect(colour.endsWith(alphaEnd)).toBe(true);
  });

  it.each<[string, Partial<BackgroundPreferences>, string | undefined]>([
    ["speed 20", { bubbleSpeed: 20 }, "bubble-flow 20s ease-in-out infinite"],
    ["speed 0 (fallback)", { bubbleSpeed: 0 }, "bubble-flow 45s ease-in-out infinite"],
    ["speed missing", {}, "bubble-flow 45s ease-in-out infinite"],
    ["speed typed as text", { bubbleSpeed: "30" as unknown as number }, "bubble-flow 30s ease-in-out infinite"],
    ["animation switched off", { isAnimationEnabled: false, bubbleSpeed: 20 }, undefined],
  ])("animates with %s", (_case, prefs, animation) => {
    expect(backgroundStyle("reports", prefs).animation).toBe(animation);
  });

  it.each([
    ["ai_insights", "hsla(250, 65%, 30%"],
    ["detailed_profile_setup", "hsla(210, 45%, 30%"],
    ["calendar", "hsla(220, 45%, 25%"],
    ["something_else", "hsla(220, 45%, 25%"],
  ])("uses the %s theme (views without one use default)", (view, firstColour) => {
    expect(backgroundStyle(view, {}).backgroundImage).toContain(firstColour);
  });

  it("draws only the grid when gradients are off", () => {
    const style = backgroundStyle("dashboard", { isGradientEnabled: false, bubbleCount: 2 });
    expect(style.backgroundImage).not.toContain("radial-gradient");
    expect(style.backgroundImage).toContain("#171e29 1px");
    expect(style.backgroundSize).toBe("32px 32px");
    expect(style.backgroundColor).toBe("#111827");
    expect(style.animation).toBeUndefined();
  });

  it("treats missing preferences as all defaults", () => {
    expect(backgroundStyle("log", null)).toEqual(backgroundStyle("log", {}));
  });
});
