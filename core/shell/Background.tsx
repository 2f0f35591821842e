import { useState } from "react";
import { background, type Background as Drawn, type BackgroundPreferences } from "./backgroundStyle";

export interface BackgroundProps {
  viewKey: string;
  preferences: Partial<BackgroundPreferences> | null | undefined;
}

interface Shown {
  current: Drawn;
  // The colours faded out under the new ones; gone once the fade has run.
  previous: Drawn | null;
}

// The per-view background behind everything else of its stacking context. The bubbles stay
// mounted across views so their motion never jumps; a new colour fades in over the old.
export function BackgroundLayer({ viewKey, preferences }: BackgroundProps) {
  const drawn = background(viewKey, preferences);
  const [shown, setShown] = useState<Shown>({ current: drawn, previous: null });
  if (shown.current.shade !== drawn.shade || shown.current.animation !== drawn.animation) {
    setShown({ current: drawn, previous: shown.current.shade === drawn.shade ? shown.previous : shown.current });
  }
  const { current, previous } = shown;
  const faded = () => setShown((now) => (now.previous === null ? now : { ...now, previous: null }));
  return (
    <div aria-hidden="true" data-background="" className="pointer-events-none fixed inset-0 -z-10 overflow-hidden" style={current.base}>
      {current.bubbles.map(({ backgroundImage, ...place }, index) => (
        <div key={index} data-bubble="" className="absolute will-change-transform" style={{ ...place, animation: current.animation ?? undefined }}>
          {previous?.bubbles[index] && (
            <div className="absolute inset-0" style={{ backgroundImage: previous.bubbles[index].backgroundImage }} />
          )}
          <div
            key={current.shade}
            className={`absolute inset-0 ${previous ? "animate-bubble-fade" : ""}`}
            style={{ backgroundImage }}
            onAnimationEnd={index === 0 ? faded : undefined}
          />
        </div>
      ))}
    </div>
  );
}
