import type { Profile } from "../../core/records/profile";
import { Card } from "../../core/ui/Card";
import { capitalise } from "../../core/util/capitalise";
import { bmiInfo, formatFigure, idealWeightRange, type BodyProfile } from "../metrics/bodyMetrics";
import { CardHeader, ChipList, Tile } from "./profileParts";

export function HealthMetricsCard({ figures }: { figures: BodyProfile }) {
  const { bmi, category, color } = bmiInfo(figures);
  const style = color === undefined ? undefined : { color };
  return (
    <Card>
      <CardHeader title="Health Metrics" />
      <div className="grid grid-cols-2 gap-3">
        {/* bmiInfo gives 0 without weight or height: a dash, not a made-up index. */}
        <Tile label="BMI" value={category === "N/A" ? "—" : formatFigure(bmi, 1)} style={style} />
        <Tile label="Category" value={category} style={style} />
      </div>
    </Card>
  );
}

// The setup's answers, read-only here.
export function DietaryProfileCard({ profile }: { profile: Profile }) {
  const shown = (items: string[] | undefined) => (items ?? []).map(capitalise);
  return (
    <Card>
      <CardHeader title="Dietary & Health Profile" />
      <div className="space-y-4">
        <ChipList heading="Dietary Needs" items={shown(profile.dietaryRestrictions)} tone="teal" />
        <ChipList heading="Allergies" items={shown(profile.allergies)} tone="red" />
        <ChipList heading="Health Conditions" items={shown(profile.healthConditions)} tone="yellow" />
      </div>
    </Card>
  );
}

export function IdealWeightCard({ figures }: { figures: BodyProfile }) {
  return (
    <Card>
      <CardHeader title="Ideal Weight" />
      <Tile label="Healthy Range (Est.)" value={idealWeightRange(figures).range} />
      <p className="mt-3 text-xs text-gray-400">
        Calculated using the Robinson formula based on height and gender. This is an estimate and does not account for body composition.
      </p>
    </Card>
  );
}

// "strength_training" → "Strength Training".
export const workoutTypeName = (key: string) => key.split("_").map(capitalise).join(" ");

export function WorkoutTypesCard({ profile }: { profile: Profile }) {
  return (
    <Card>
      <CardHeader title="Dietary & Health Profile" />
      <ChipList heading="Preferred Workout Types" items={(profile.workoutTypes ?? []).map(workoutTypeName)} tone="teal" />
    </Card>
  );
}
