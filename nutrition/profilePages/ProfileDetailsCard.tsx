import { Check, Pencil, X } from "lucide-react";
import type { Profile } from "../../core/records/profile";
import { Card } from "../../core/ui/Card";
import { capitalise } from "../../core/util/capitalise";
import { activityLevels } from "../metrics/activityLevels";
import { ActivityLevelChoice } from "./ActivityLevelChoice";
import { inputClass, NumberFormField } from "./formParts";
import { detailRanges, hasRefusedDetail, profileOfDraft, type DetailFigure, type ProfileDetailsDraft } from "./profileDetails";
import { CardHeader, IconButton, shownChoice, shownFigure, Tile } from "./profileParts";

const WEIGHT_GOALS = ["lose", "maintain", "gain"] as const;

const FIGURE_FIELDS: ReadonlyArray<{ figure: DetailFigure; label: string }> = [
  { figure: "age", label: "Age" },
  { figure: "weight", label: "Weight (kg)" },
  { figure: "height", label: "Height (cm)" },
  { figure: "bodyFat", label: "Body Fat (%)" },
];

const levelName = (value: string | undefined) =>
  value ? (activityLevels.find((level) => level.value === value)?.name ?? value) : "—";

interface ProfileDetailsCardProps {
  profile: Profile;
  // Null while the details are only shown.
  draft: ProfileDetailsDraft | null;
  onEdit: () => void;
  onDraftChange: (draft: ProfileDetailsDraft) => void;
  onSave: () => void;
  onCancel: () => void;
}

export function ProfileDetailsCard({ profile, draft, onEdit, onDraftChange, onSave, onCancel }: ProfileDetailsCardProps) {
  return (
    <Card>
      <CardHeader title="Profile Details">
        {draft === null ? (
          <IconButton icon={Pencil} label="Edit Profile" onClick={onEdit} />
        ) : (
          <>
            <IconButton icon={Check} label="Save Changes" tone="confirm" onClick={onSave} disabled={hasRefusedDetail(draft)} />
            <IconButton icon={X} label="Cancel" onClick={onCancel} />
          </>
        )}
      </CardHeader>
      {draft === null ? <DetailTiles profile={profile} /> : <DetailFields draft={draft} onChange={onDraftChange} />}
    </Card>
  );
}

function DetailTiles({ profile }: { profile: Profile }) {
  return (
    <div className="grid grid-cols-2 gap-3 sm:grid-cols-4">
      <Tile label="Age" value={shownFigure(profile.age)} unit="Years" />
      <Tile label="Weight" value={shownFigure(profile.weight)} unit="Kg" />
      <Tile label="Height" value={shownFigure(profile.height)} unit="Cm" />
      <Tile label="Body Fat" value={shownFigure(profile.bodyFat, "N/A")} unit="%" />
      <Tile label="Gender" value={shownChoice(profile.gender)} />
      <Tile label="Activity Level" value={levelName(profile.activityLevel)} />
      <Tile label="Weight Goal" value={shownChoice(profile.weightGoal)} />
      <Tile label="Goal Weight" value={shownFigure(profile.goalWeight, "N/A")} unit="Kg" />
    </div>
  );
}

function DetailFields({ draft, onChange }: { draft: ProfileDetailsDraft; onChange: (draft: ProfileDetailsDraft) => void }) {
  const edit = (field: keyof ProfileDetailsDraft) => (text: string) => onChange({ ...draft, [field]: text });
  // A stored gender outside the two choices (the setup's "other", or none) stays what it is until changed.
  const genders = ["male", "female", ...(["male", "female"].includes(draft.gender) ? [] : [draft.gender])];
  return (
    <div className="space-y-5">
      <div className="grid gap-4 sm:grid-cols-2">
        {FIGURE_FIELDS.map(({ figure, label }) => (
          <NumberFormField key={figure} label={label} value={draft[figure]} onChange={edit(figure)} range={detailRanges[figure]} />
        ))}
        <label className="block space-y-1">
          <span className="text-sm text-gray-400">Gender</span>
          <select className={inputClass} value={draft.gender} onChange={(event) => edit("gender")(event.target.value)}>
            {genders.map((gender) => (
              <option key={gender} value={gender}>
                {shownChoice(gender)}
              </option>
            ))}
          </select>
        </label>
        <NumberFormField label="Goal Weight (kg)" value={draft.goalWeight} onChange={edit("goalWeight")} range={detailRanges.goalWeight} />
      </div>
      <ActivityLevelChoice
        body={profileOfDraft(draft, undefined)}
        value={draft.activityLevel}
        onChange={edit("activityLevel")}
        className="grid gap-2 sm:grid-cols-2"
      />
      <div>
        <span id="profile-goal-label" className="text-sm text-gray-400">
          Weight Goal
        </span>
        <div role="group" aria-labelledby="profile-goal-label" className="mt-2 grid grid-cols-3 gap-2 rounded-xl bg-gray-800/60 p-1">
          {WEIGHT_GOALS.map((goal) => (
            <button
              key={goal}
              type="button"
              aria-pressed={draft.weightGoal === goal}
              onClick={() => edit("weightGoal")(goal)}
              className={`rounded-lg px-3 py-2 font-semibold transition-colors ${
                draft.weightGoal === goal ? "bg-teal-500 text-white" : "text-gray-300 hover:bg-white/10"
              }`}
            >
              {capitalise(goal)}
            </button>
          ))}
        </div>
      </div>
    </div>
  );
}
