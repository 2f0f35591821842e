import { useState } from "react";
import { showToast } from "../../core/notifications/messages";
import type { ViewProps } from "../../core/shell/viewProps";
import { viewTitle } from "../../core/shell/viewTitle";
import { useRecordValue } from "../../core/store/rootRecords";
import { Card } from "../../core/ui/Card";
import { NumberField } from "../../core/ui/NumberField";
import { planetGravityTable } from "./planetGravity";
import { EARTH_WEIGHT_RANGE, FALLBACK_EARTH_WEIGHT, planetWeightText, profileEarthWeight, typedEarthWeight } from "./planetWeight";

const buttonClass = "rounded-lg px-4 py-2 font-semibold text-white transition-colors";

// Nothing is stored: the weight used lives only while the view is shown.
export function PlanetWeightView({ viewKey }: ViewProps) {
  const profile = useRecordValue("profile");
  const [earthWeight, setEarthWeight] = useState(() => profileEarthWeight(profile.weight) ?? FALLBACK_EARTH_WEIGHT);
  const [text, setText] = useState(() => String(earthWeight));

  const calculate = () => {
    const typed = typedEarthWeight(text);
    if (typed === undefined) {
      showToast("Please enter a valid weight.", "error");
      return;
    }
    setEarthWeight(typed);
    showToast("Weight updated!", "success");
  };

  const loadProfileWeight = () => {
    const weight = profileEarthWeight(profile.weight);
    if (weight === undefined) {
      showToast("No weight set in your profile.", "error");
      return;
    }
    setEarthWeight(weight);
    setText(String(weight));
    showToast("Loaded weight from profile!", "success");
  };

  return (
    <section aria-label={viewTitle(viewKey)} data-view={viewKey} className="flex flex-col gap-6">
      <h2 className="text-center text-3xl font-bold">Galactic Weight-In</h2>
      <Card>
        <h3 className="mb-4 text-lg font-semibold">Enter Your Earth Weight</h3>
        <div className="flex flex-col gap-3 sm:flex-row sm:items-start">
          <NumberField
            label="Earth weight (kg)"
            placeholder="Weight in kg"
            value={text}
            range={EARTH_WEIGHT_RANGE}
            onChange={setText}
            onKeyDown={(event) => {
              if (event.key === "Enter") calculate();
            }}
            wrapperClassName="flex min-w-0 flex-1 flex-col gap-1"
            className="w-full rounded-lg border border-gray-600 bg-gray-800/70 px-3 py-2 text-white placeholder-gray-500 focus:border-teal-400 focus:outline-none"
          />
          <button type="button" onClick={calculate} className={`${buttonClass} bg-teal-500 hover:bg-teal-400`}>
            Calculate
          </button>
          <button type="button" onClick={loadProfileWeight} className={`${buttonClass} bg-gray-600 hover:bg-gray-500`}>
            Use Profile
          </button>
        </div>
      </Card>
      <ul aria-label="Weight on each world" className="grid grid-cols-2 gap-4 sm:grid-cols-3 lg:grid-cols-4">
        {planetGravityTable.map((planet) => (
          <li key={planet.name}>
            <Card className="flex h-full flex-col items-center gap-1 text-center">
              <span aria-hidden="true" className="text-4xl">
                {planet.emoji}
              </span>
              <span className="font-semibold">{planet.name}</span>
              <span className="text-xl font-bold text-teal-400" data-planet={planet.name}>
                {planetWeightText(earthWeight, planet.factor)}
              </span>
            </Card>
          </li>
        ))}
      </ul>
    </section>
  );
}
