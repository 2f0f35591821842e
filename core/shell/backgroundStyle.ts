import type { CSSProperties } from "react";
import { themeFor, type ThemeColour } from "./backgroundThemes";
import type { AppPreferences } from "../records/preferences";

export const PAGE_COLOUR = "#111827";
const GRID_LINE = "#171e29";

export const DEFAULT_BRIGHTNESS = 0.25;
export const DEFAULT_SPEED_S = 45;
export const MAX_BUBBLES = 4;

// Each bubble is drawn once, as a soft disc on its own layer, and moved as a whole: moving a
// layer costs the compositor nothing, while moving gradients inside one big background
// repaints the whole window on every frame. Centre (vw, vh) and reach (vw) at rest, the
// theme colour it takes and where it travels to at half a cycle.
const BUBBLES = [
  { x: 15, y: 5, reach: 30, colour: 0, dx: -50, dy: 0 },
  { x: 115, y: 25, reach: 35, colour: 1, dx: -15, dy: 15 },
  { x: 20, y: 110, reach: 40, colour: 2, dx: 30, dy: -30 },
  { x: 105, y: 102.5, reach: 25, colour: 0, dx: -10, dy: 10 },
] as const;

export type BackgroundPreferences = Pick<
  AppPreferences,
  "isGradientEnabled" | "isAnimationEnabled" | "bubbleBrightness" | "bubbleSpeed" | "bubbleCount"
>;

// Custom properties read by the bubble-flow key frames.
export type BubbleStyle = CSSProperties & { "--bubble-dx": string; "--bubble-dy": string };

export interface Background {
  // The page under the bubbles: the page colour, or the grid when gradients are off.
  base: CSSProperties;
  bubbles: BubbleStyle[];
  // The drawn colours; a change of it fades the new bubbles in over the old ones.
  shade: string;
  animation: string | null;
}

// Preferences may hold typed text; missing, zero and nonsense values take the fallback.
function positiveOr(value: unknown, fallback: number): number {
  const number = Number(value);
  return Number.isFinite(number) && number > 0 ? number : fallback;
}

function hsla([hue, saturation, lightness]: ThemeColour, alpha: number): string {
  return `hsla(${hue}, ${saturation}%, ${lightness}%, ${alpha})`;
}

export const GRID_BACKGROUND: CSSProperties = {
  backgroundColor: PAGE_COLOUR,
  backgroundImage: `linear-gradient(to bottom, ${GRID_LINE} 1px, transparent 1px), linear-gradient(to left, ${GRID_LINE} 1px, transparent 1px)`,
  backgroundSize: "32px 32px",
};

export function background(viewKey: string, preferences: Partial<BackgroundPreferences> | null | undefined): Background {
  const prefs = preferences ?? {};
  if (prefs.isGradientEnabled === false) return { base: GRID_BACKGROUND, bubbles: [], shade: "grid", animation: null };
  const theme = themeFor(viewKey);
  const alpha = positiveOr(prefs.bubbleBrightness, DEFAULT_BRIGHTNESS);
  const count = Math.min(MAX_BUBBLES, Math.max(1, Math.floor(positiveOr(prefs.bubbleCount, MAX_BUBBLES))));
  const bubbles = BUBBLES.slice(0, count).map(
    (bubble): BubbleStyle => ({
      left: `${bubble.x - bubble.reach}vw`,
      top: `calc(${bubble.y}vh - ${bubble.reach}vw)`,
      width: `${2 * bubble.reach}vw`,
      height: `${2 * bubble.reach}vw`,
      backgroundImage: `radial-gradient(circle closest-side, ${hsla(theme[bubble.colour], alpha)}, transparent)`,
      "--bubble-dx": `${bubble.dx}vw`,
      "--bubble-dy": `${bubble.dy}vh`,
    }),
  );
  const animation =
    prefs.isAnimationEnabled === false ? null : `bubble-flow ${positiveOr(prefs.bubbleSpeed, DEFAULT_SPEED_S)}s ease-in-out infinite`;
  return {
    base: { backgroundColor: PAGE_COLOUR },
    bubbles,
    shade: bubbles.map((bubble) => bubble.backgroundImage).join(" "),
    animation,
  };
}
