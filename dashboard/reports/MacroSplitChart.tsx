import { macroColours } from "./chartColours";
import type { MacroShares } from "./macroScores";
import { ShareRing } from "./ShareRing";

export function MacroSplitChart({ shares }: { shares: MacroShares }) {
  return (
    <div className="flex flex-col items-center gap-4">
      <ShareRing
        label="Macro split"
        className="h-40 w-40"
        parts={[
          { key: "protein", colour: macroColours.protein, share: shares.protein },
          { key: "carbs", colour: macroColours.carbs, share: shares.carbs },
          { key: "fat", colour: macroColours.fat, share: shares.fat },
        ]}
      >
        <span className="text-sm font-semibold text-gray-300">Avg. Split</span>
      </ShareRing>
      <dl aria-label="Macro shares" className="flex flex-wrap justify-center gap-x-4 gap-y-1 text-sm">
        {(
          [
            ["P: ", shares.protein, macroColours.protein],
            ["C: ", shares.carbs, macroColours.carbs],
            ["F: ", shares.fat, macroColours.fat],
          ] as const
        ).map(([name, share, colour]) => (
          <div key={name} className="flex">
            <dt style={{ color: colour }} className="whitespace-pre font-semibold">
              {name}
            </dt>
            <dd>{Math.round(share)}%</dd>
          </div>
        ))}
      </dl>
    </div>
  );
}
