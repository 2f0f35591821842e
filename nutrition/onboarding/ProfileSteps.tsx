import type { BodyUnits } from "../../core/numbers/units";
import { LogoMark } from "../../core/ui/LogoMark";
import { Field, inputClass, NumberFormField } from "../profilePages/formParts";
import type { ProfileDraft } from "./profileDraft";
import { StepHeading } from "./wizardParts";
import { genders } from "./wizardChoices";
import { statRanges } from "./statRanges";
import { NAME_MAX_LENGTH } from "../../core/ui/textLimits";

export interface DraftStepProps {
  draft: ProfileDraft;
  edit: <F extends keyof ProfileDraft>(field: F, value: ProfileDraft[F]) => void;
}

export function WelcomeStep() {
  return (
    <div className="flex flex-col items-center text-center">
      <LogoMark className="mb-6 h-20 w-20" />
      <h2 className="text-3xl font-bold">Welcome to Fenruda!</h2>
      <p className="mt-3 max-w-md text-gray-400">
        Let's set up your detailed profile to personalize your experience. This will only take a couple of minutes.
      </p>
    </div>
  );
}

export function BasicsStep({ draft, edit }: DraftStepProps) {
  return (
    <div>
      <StepHeading title="The Basics" text="Let's start with some basic information about you." />
      <div className="space-y-4">
        <Field type="text" label="Full Name" maxLength={NAME_MAX_LENGTH} value={draft.name} onChange={(text) => edit("name", text)} />
        <label className="block space-y-1">
          <span className="text-sm text-gray-400">Birth Date</span>
          <input type="date" className={inputClass} value={draft.birthDate} onChange={(event) => edit("birthDate", event.target.value)} />
        </label>
        <label className="block space-y-1">
          <span className="text-sm text-gray-400">Gender</span>
          <select className={inputClass} value={draft.gender} onChange={(event) => edit("gender", event.target.value)}>
            {genders.map(({ value, label }) => (
              <option key={value} value={value}>
                {label}
              </option>
            ))}
          </select>
        </label>
      </div>
    </div>
  );
}

const statFields = (units: BodyUnits) =>
  [
    { field: "height", label: `Height (${units.length.word})` },
    { field: "weight", label: `Current Weight (${units.weight.word})` },
    { field: "goalWeight", label: `Goal Weight (${units.weight.word})` },
    { field: "bodyFat", label: "Body Fat % (Optional)" },
  ] as const;

export function StatsStep({ draft, edit, units }: DraftStepProps & { units: BodyUnits }) {
  const ranges = statRanges(units);
  return (
    <div>
      <StepHeading title="Your Stats" text="This helps us calculate your baseline calorie needs." />
      <div className="grid gap-4 sm:grid-cols-2">
        {statFields(units).map(({ field, label }) => (
          <NumberFormField key={field} label={label} value={draft[field]} onChange={(text) => edit(field, text)} range={ranges[field]} />
        ))}
      </div>
    </div>
  );
}
