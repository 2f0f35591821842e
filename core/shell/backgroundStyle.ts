
import { themeFor, type ThemeColour } from "./backgroundThemes";
import type { AppPreferences } from "../records/preferences";

export const PAGE_COLOUR = "#111827";
const GRID_LINE = "#171e29";
const EASING = "background 0.5s ease";

export const DEFAULT_BRIGHTNESS = 0.25;
export const DEFAULT_SPEED_S = 45;
export const MAX_BUBBLES = 4;

// Position, theme colour index and reach of each bubble, in drawing order.
const BUBBLES = [
  { at: "10% 20%", colour: 0, reach: "30vw" },
  { at: "80% 30%", colour: 1, reach: "35vw" },
  { at: "40% 80%", colour: 2, reach: "40vw" },
  { at: "90% 95%", colour: 0, reach: "25vw" },
] as const;

export type BackgroundPreferences = Pick<
  AppPreferences,
  "isGradientEnabled" | "isAnimationEnabled" | "bubbleBrightness" | "bubbleSpeed" | "bubbleCount"
>;

export interface BackgroundStyle {
  backgroundColor: string;
  backgroundImage: string;
  backgroundSize: string;
  transition: string;
  animation?: string;
}

// Preferences may hold typed text; missing, zero and nonsense values take the fallback.
function positiveOr(value: unknown, fallback: number): number {
  const number = Number(value);
  return Number.isFinite(number) && number > 0 ? number : fallback;
}

function hsla([hue, saturation, lightness]: ThemeColour, alpha: number): string {
  return `hsla(${hue}, ${saturation}%, ${lightness}%, ${alpha})`;
}

export function backgroundStyle(viewKey: string, preferences: Partial<BackgroundPreferences> | null | undefined): BackgroundStyle {
  const prefs = preferences ?? {};
  if (prefs.isGradientEnabled === false) {
    return {
      backgroundColor: PAGE_COLOUR,
      backgroundImage: `linear-gradient(to bottom, ${GRID_LINE} 1px, transparent 1px), linear-gradient(to left, ${GRID_LINE} 1px, transparent 1px)`,
      backgroundSize: "32px 32px",
      transition: EASING,
    };
  }
  const theme = themeFor(viewKey);
  const alpha = positiveOr(prefs.bubbleBrightness, DEFAULT_BRIGHTNESS);
  const count = Math.min(MAX_BUBBLES, Math.max(1, Math.floor(positiveOr(prefs.bubbleCount, MAX_BUBBLES))));
  const bubbles = BUBBLES.slice(0, count).map(
    (bubble) => `radial-gradient(circle at ${bubble.at}, ${hsla(theme[bubble.colour], alpha)}, transparent ${bubble.reach})`,
  );
  const style: BackgroundStyle = {
    backgroundColor: PAGE_COLOUR,
    backgroundImage: [...bubbles, `linear-gradient(${PAGE_COLOUR}, ${PAGE_COLOUR})`].join(", "),
    backgroundSize: [...bubbles.map(() => "150% 150%"), "100% 100%"].join(", "),
    transition: EASING,
  };
  if (prefs.isAnimationEnabled !== false) {
    style.animation = `bubble-flow ${positiveOr(prefs.bubbleSpeed, DEFAULT_SPEED_S)}s ease-in-out infinite`;
  }
  return style;
}
