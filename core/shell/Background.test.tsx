// @vitest-environment jsdom
import { cleanup, fireEvent, render } from "@testing-library/react";
import { afterEach, describe, expect, it } from "vitest";
import { BackgroundLayer } from "./Background";
import { background, type BackgroundPreferences } from "./backgroundStyle";

const bubbles = (container: HTMLElement) => [...container.querySelectorAll<HTMLElement>("[data-bubble]")];
// The colour layers inside the first bubble, oldest first.
const shades = (container: HTMLElement) => [...bubbles(container)[0].children] as HTMLElement[];

// The first bubble's colour as the document holds it once set.
function firstColour(viewKey: string): string {
  const probe = document.createElement("div");
  probe.style.backgroundImage = String(background(viewKey, {}).bubbles[0].backgroundImage);
  return probe.style.backgroundImage;
}

// jsdom has no AnimationEvent, so React listens for the prefixed name there.
function endAnimation(element: Element) {
  fireEvent.animationEnd(element);
  fireEvent(element, new Event("webkitAnimationEnd", { bubbles: true }));
}

function drawn(viewKey: string, preferences: Partial<BackgroundPreferences> = {}) {
  const view = render(<BackgroundLayer viewKey={viewKey} preferences={preferences} />);
  const show = (next: string, nextPreferences: Partial<BackgroundPreferences> = preferences) =>
    view.rerender(<BackgroundLayer viewKey={next} preferences={nextPreferences} />);
  return { container: view.container, show };
}

describe("BackgroundLayer", () => {
  afterEach(cleanup);

  it("draws one moving disc per bubble, and none with the grid", () => {
    const { container, show } = drawn("dashboard", { bubbleCount: 3, bubbleSpeed: 20 });
    expect(bubbles(container)).toHaveLength(3);
    expect(bubbles(container)[0].style.animation).toBe("bubble-flow 20s ease-in-out infinite");
    show("dashboard", { isGradientEnabled: false });
    expect(bubbles(container)).toHaveLength(0);
  });

  it("keeps the discs still when animation is off", () => {
    const { container } = drawn("log", { isAnimationEnabled: false });
    expect(bubbles(container)[0].style.animation).toBe("");
  });

  it("fades a new view's colours in over the old ones, then drops the old", () => {
    const { container, show } = drawn("log");
    const moving = bubbles(container)[0];
    expect(shades(container)).toHaveLength(1);

    show("workout");
    // The same moving disc stays, so its motion carries on without a jump.
    expect(bubbles(container)[0]).toBe(moving);
    const [old, fresh] = shades(container);
    expect(firstColour("log")).not.toBe(firstColour("workout"));
    expect(old.style.backgroundImage).toBe(firstColour("log"));
    expect(fresh.style.backgroundImage).toBe(firstColour("workout"));
    expect(fresh.className).toContain("animate-bubble-fade");

    endAnimation(fresh);
    expect(shades(container)).toHaveLength(1);
    expect(shades(container)[0].style.backgroundImage).toBe(firstColour("workout"));
  });

  it("does not fade between views sharing a theme", () => {
    const { container, show } = drawn("ai_chat");
    show("ai_insights");
    expect(shades(container)).toHaveLength(1);
    expect(shades(container)[0].className).not.toContain("animate-bubble-fade");
  });
});
