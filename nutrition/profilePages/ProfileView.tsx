import { useEffect, useState } from "react";
import { UserCog } from "lucide-react";
import { isRefused, showOutcome } from "../../core/notifications/outcome";
import type { ViewProps } from "../../core/shell/viewProps";
import { viewTitle } from "../../core/shell/viewTitle";
import { unescapeHtml } from "../../core/store/escapeHtml";
import { useRecordValue } from "../../core/store/rootRecords";
import { dailyCalorieTarget } from "../metrics/bodyMetrics";
import { GoalProgressCard } from "./GoalProgressCard";
import { DietaryProfileCard, HealthMetricsCard, IdealWeightCard, WorkoutTypesCard } from "./HealthCards";
import { MacroGoalsCard } from "./MacroGoalsCard";
import { ProfileAvatar } from "./ProfileAvatar";
import { ProfileDetailsCard } from "./ProfileDetailsCard";
import { detailsDraftOf, profileOfDraft, type ProfileDetailsDraft } from "./profileDetails";
import { saveProfileDetails } from "./profileOperations";
import { WeightChartCard } from "./WeightChartCard";

export function ProfileView({ viewKey, setView }: ViewProps) {
  const profile = useRecordValue("profile");
  const goals = useRecordValue("goals");
  const weightLog = useRecordValue("weightLog");
  // The body data being edited; null while it is only shown.
  const [draft, setDraft] = useState<ProfileDetailsDraft | null>(null);

  // A stored change (a new picture included) replaces the copy being edited.
  useEffect(() => setDraft((current) => (current === null ? null : detailsDraftOf(profile))), [profile]);

  const save = () => {
    if (draft === null) return;
    const outcome = saveProfileDetails(draft);
    showOutcome(outcome);
    if (!isRefused(outcome)) setDraft(null);
  };

  // While editing, every figure below follows the fields.
  const figures = draft === null ? profile : profileOfDraft(draft, profile.workoutTypes);
  const showsGoalProgress = profile.weightGoal !== "maintain" && profile.goalWeight !== undefined && profile.goalWeight !== 0;

  return (
    <section aria-label={viewTitle(viewKey)} data-view={viewKey} className="flex flex-col gap-6">
      <div className="flex flex-col items-center gap-3">
        <ProfileAvatar picture={profile.profilePicture} />
        <h2 className="break-all text-center text-3xl font-bold">{unescapeHtml(profile.name)}</h2>
        <button
          type="button"
          onClick={() => setView("detailed_profile_setup")}
          className="flex items-center gap-2 rounded-lg bg-purple-600 px-4 py-2 font-semibold text-white transition-colors hover:bg-purple-500"
        >
          <UserCog aria-hidden="true" className="h-5 w-5" />
          Detailed Profile Setup
        </button>
      </div>
      <ProfileDetailsCard
        profile={profile}
        draft={draft}
        onEdit={() => setDraft(detailsDraftOf(profile))}
        onDraftChange={setDraft}
        onSave={save}
        onCancel={() => setDraft(null)}
      />
      {showsGoalProgress && <GoalProgressCard figures={figures} weightLog={weightLog} />}
      <WeightChartCard weightLog={weightLog} goalWeight={figures.goalWeight} />
      <MacroGoalsCard goals={goals} calorieTarget={dailyCalorieTarget(figures)} />
      <HealthMetricsCard figures={figures} />
      <DietaryProfileCard profile={profile} />
      <IdealWeightCard figures={figures} />
      <WorkoutTypesCard profile={profile} />
    </section>
  );
}
