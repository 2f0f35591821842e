import { useEffect, useState } from "react";
import { showOutcome } from "../../core/notifications/outcome";
import { bodyUnits } from "../../core/numbers/units";
import { todayKey } from "../../core/store/dates";
import { useRecordValue } from "../../core/store/rootRecords";
import { Card } from "../../core/ui/Card";
import { NAME_MAX_LENGTH } from "../../core/ui/textLimits";
import type { SettingsSectionProps } from "../../core/settingsHub/settingsSection";
import { ActivityLevelChoice } from "./ActivityLevelChoice";
import { capitalise } from "../../core/util/capitalise";
import { CardTitle, Field, inputClass, NumberFormField } from "./formParts";
import {
  bodyProfileOf,
  hasRefusedFigure,
  measurementTextsOf,
  personalInfoFieldsOf,
  personalInfoRanges,
  startingWeight,
  type MeasurementTexts,
  type PersonalInfoFields,
} from "./personalInfo";
import { savePersonalInfo } from "./profileOperations";

const MEASUREMENTS = [
  { field: "waist", label: "Waist" },
  { field: "hips", label: "Hips" },
  { field: "chest", label: "Chest" },
  { field: "arm", label: "Arm" },
] as const;

const HEALTH_LISTS = [
  { field: "dietaryRestrictions", heading: "Dietary Needs:" },
  { field: "allergies", heading: "Allergies:" },
  { field: "healthConditions", heading: "Health Conditions:" },
] as const;

export function PersonalInfoPage({ currentDate, setView }: SettingsSectionProps) {
  const profile = useRecordValue("profile");
  const bodyMeasurements = useRecordValue("bodyMeasurements");
  const weightLog = useRecordValue("weightLog");
  const appPreferences = useRecordValue("appPreferences");
  const day = currentDate ?? todayKey();
  const units = bodyUnits(appPreferences.unitSystem);
  const ranges = personalInfoRanges(units);

  const [fields, setFields] = useState<PersonalInfoFields>(() => personalInfoFieldsOf(profile, units));
  const [measurements, setMeasurements] = useState<MeasurementTexts>(() => measurementTextsOf(bodyMeasurements, units.length));
  const [weightText, setWeightText] = useState(() => startingWeight(weightLog, day, profile.weight, units.weight));

  useEffect(() => {
    setFields(personalInfoFieldsOf(profile, units));
    setMeasurements(measurementTextsOf(bodyMeasurements, units.length));
    setWeightText(startingWeight(weightLog, day, profile.weight, units.weight));
  }, [profile, bodyMeasurements, weightLog, day, units]);

  const edit = (field: keyof PersonalInfoFields) => (text: string) => setFields((current) => ({ ...current, [field]: text }));

  const form = { fields, weight: weightText, measurements };
  const isRefused = hasRefusedFigure(form, units);
  const save = () => showOutcome(savePersonalInfo(day, form, units));

  return (
    <div className="space-y-6">
      <Card>
        <CardTitle>Your Profile</CardTitle>
        <div className="grid gap-4 sm:grid-cols-2">
          <Field type="text" label="Name" maxLength={NAME_MAX_LENGTH} value={fields.name} onChange={edit("name")} />
          <NumberFormField label="Age" value={fields.age} onChange={edit("age")} range={ranges.age} />
          <NumberFormField label={`Weight (${units.weight.word})`} value={weightText} onChange={setWeightText} range={ranges.weight} />
          <NumberFormField label={`Height (${units.length.word})`} value={fields.height} onChange={edit("height")} range={ranges.height} />
          <NumberFormField
            label={`Goal Weight (${units.weight.word})`}
            value={fields.goalWeight}
            onChange={edit("goalWeight")}
            range={ranges.goalWeight}
          />
          <NumberFormField label="Body Fat (%)" value={fields.bodyFat} onChange={edit("bodyFat")} range={ranges.bodyFat} />
          <label className="block space-y-1">
            <span className="text-sm text-gray-400">Gender</span>
            <select className={inputClass} value={fields.gender} onChange={(event) => edit("gender")(event.target.value)}>
              <option value="male">Male</option>
              <option value="female">Female</option>
            </select>
          </label>
        </div>
        <div className="mt-6">
          <ActivityLevelChoice
            body={bodyProfileOf(fields, weightText, units)}
            value={fields.activityLevel}
            onChange={edit("activityLevel")}
            showDescriptions
          />
        </div>
      </Card>
      <Card>
        <CardTitle>Body Measurements</CardTitle>
        <div className="grid gap-4 sm:grid-cols-2">
          {MEASUREMENTS.map(({ field, label }) => (
            <NumberFormField
              key={field}
              label={`${label} (${units.length.word})`}
              value={measurements[field]}
              onChange={(text) => setMeasurements((current) => ({ ...current, [field]: text }))}
              range={ranges.measurement}
            />
          ))}
        </div>
      </Card>
      <Card>
        <CardTitle>Dietary &amp; Health Profile</CardTitle>
        <div className="space-y-4">
          {HEALTH_LISTS.map(({ field, heading }) => {
            const items = profile[field] ?? [];
            return (
              <div key={field}>
                <h4 className="mb-2 font-semibold text-gray-300">{heading}</h4>
                {items.length === 0 ? (
                  <p className="text-sm text-gray-500">None specified.</p>
                ) : (
                  <ul aria-label={heading} className="flex flex-wrap gap-2">
                    {items.map((item) => (
                      <li key={item} className="rounded-full bg-gray-700/70 px-3 py-1 text-sm">
                        {capitalise(item)}
                      </li>
                    ))}
                  </ul>
                )}
              </div>
            );
          })}
        </div>
        <p className="mt-4 text-sm text-gray-400">To edit these settings, please use the Detailed Profile Setup.</p>
        <button
          type="button"
          onClick={() => setView?.("detailed_profile_setup")}
          className="mt-2 font-semibold text-teal-400 hover:underline"
        >
          Go to Setup
        </button>
      </Card>
      <button
        type="button"
        disabled={isRefused}
        onClick={save}
        className="w-full rounded-lg bg-teal-500 px-4 py-2 font-semibold text-white hover:bg-teal-400 disabled:cursor-not-allowed disabled:opacity-40"
      >
        Save Changes
      </button>
    </div>
  );
}
