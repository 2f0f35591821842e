import { capitalise } from "../../core/util/capitalise";
import { ageFromBirthDate, type ProfileDraft } from "./profileDraft";

export interface ReviewItem {
  label: string;
  value: string;
}

const shown = (value: unknown) => (value === undefined || value === null ? "" : String(value));

const listText = (items: readonly string[]) => (items.length === 0 ? "None" : items.map(capitalise).join(", "));

// One row per line of the summary; height, weight and goal weight share a line.
export function reviewRows(draft: ProfileDraft, today: Date): ReviewItem[][] {
  const age = ageFromBirthDate(draft.birthDate, today);
  return [
    [{ label: "Name:", value: draft.name }],
    [{ label: "Age:", value: age === null ? "N/A" : String(age) }],
    [{ label: "Gender:", value: capitalise(draft.gender) }],
    [
      { label: "Height:", value: `${shown(draft.height)} cm` },
      { label: "Weight:", value: `${shown(draft.weight)} kg` },
      { label: "Goal:", value: `${shown(draft.goalWeight)} kg` },
    ],
    [{ label: "Body Fat:", value: `${shown(draft.bodyFat) || "N/A"}%` }],
    [{ label: "Fitness Level:", value: capitalise(draft.fitnessLevel) }],
    [{ label: "Workout Days:", value: `${draft.workoutDays} per week` }],
    [{ label: "Workout Types:", value: listText(draft.workoutTypes.map((key) => key.replaceAll("_", " "))) }],
    [{ label: "Weight Goal:", value: capitalise(draft.weightGoal) }],
    [{ label: "Dietary Needs:", value: listText(draft.dietaryRestrictions) }],
    [{ label: "Allergies:", value: listText(draft.allergies) }],
    [{ label: "Sleep:", value: `${draft.sleepHours} hours/night` }],
    [{ label: "Stress Level:", value: capitalise(draft.stressLevel) }],
    [{ label: "Health Conditions:", value: listText(draft.healthConditions) }],
  ];
}
