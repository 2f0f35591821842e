import type { BodyUnit, BodyUnits } from "../../core/numbers/units";
import type { Profile } from "../../core/records/profile";
import { unescapeHtml } from "../../core/store/escapeHtml";
import { capitalise } from "../../core/util/capitalise";
import { activityLevels } from "../metrics/activityLevels";

export interface ReviewItem {
  label: string;
  value: string;
}

const NOT_SET = "—";

const listText = (items: readonly string[] | undefined) =>
  items === undefined || items.length === 0 ? "None" : items.map(capitalise).join(", ");

const figure = (value: number | undefined, unit: string) => (value === undefined ? NOT_SET : `${value} ${unit}`);
const bodyFigure = (metric: number | undefined, unit: BodyUnit) => figure(metric === undefined ? undefined : unit.shown(metric), unit.word);
const choice = (value: string | undefined) => (value ? capitalise(value) : NOT_SET);

const activityName = (value: string | undefined) => activityLevels.find((level) => level.value === value)?.name ?? NOT_SET;

// The summary of the profile exactly as it will be saved, one row per line; height,
// weight and goal weight share a line.
export function reviewRows(saved: Profile, units: BodyUnits): ReviewItem[][] {
  return [
    [{ label: "Name:", value: unescapeHtml(saved.name) }],
    [{ label: "Age:", value: saved.age === undefined ? NOT_SET : String(saved.age) }],
    [{ label: "Gender:", value: choice(saved.gender) }],
    [
      { label: "Height:", value: bodyFigure(saved.height, units.length) },
      { label: "Weight:", value: bodyFigure(saved.weight, units.weight) },
      { label: "Goal:", value: bodyFigure(saved.goalWeight, units.weight) },
    ],
    [{ label: "Body Fat:", value: saved.bodyFat === undefined ? NOT_SET : `${saved.bodyFat}%` }],
    [{ label: "Activity Level:", value: activityName(saved.activityLevel) }],
    [{ label: "Fitness Level:", value: choice(saved.fitnessLevel) }],
    [{ label: "Workout Days:", value: `${saved.workoutDays ?? 0} per week` }],
    [{ label: "Workout Types:", value: listText(saved.workoutTypes?.map((key) => key.replaceAll("_", " "))) }],
    [{ label: "Weight Goal:", value: choice(saved.weightGoal) }],
    [{ label: "Dietary Needs:", value: listText(saved.dietaryRestrictions) }],
    [{ label: "Allergies:", value: listText(saved.allergies) }],
    [{ label: "Sleep:", value: saved.sleepHours === undefined ? NOT_SET : `${saved.sleepHours} hours/night` }],
    [{ label: "Stress Level:", value: choice(saved.stressLevel) }],
    [{ label: "Health Conditions:", value: listText(saved.healthConditions) }],
  ];
}
