import { useState } from "react";
import type { ViewProps } from "../../core/shell/viewProps";
import { Card } from "../../core/ui/Card";
import { FitnessStep, GoalsStep, LifestyleStep } from "./HabitSteps";
import { BasicsStep, StatsStep, WelcomeStep } from "./ProfileSteps";
import { ReviewStep } from "./ReviewStep";
import { AiSetupStep, PersonalizationStep } from "./SettingsSteps";
import { hasRefusedStat } from "./statRanges";
import { useWizardDrafts, type WizardDrafts } from "./useWizardDrafts";
import { STEP_COUNT } from "./wizardChoices";

function StepContent({ step, drafts }: { step: number; drafts: WizardDrafts }) {
  const draftProps = { draft: drafts.profileDraft, edit: drafts.editProfile };
  switch (step) {
    case 1:
      return <WelcomeStep />;
    case 2:
      return <BasicsStep {...draftProps} />;
    case 3:
      return <StatsStep {...draftProps} units={drafts.units} />;
    case 4:
      return <LifestyleStep {...draftProps} />;
    case 5:
      return <FitnessStep {...draftProps} />;
    case 6:
      return <GoalsStep {...draftProps} />;
    case 7:
      return <PersonalizationStep settings={drafts.settingsDraft} setSettings={drafts.setSettingsDraft} />;
    case 8:
      return <AiSetupStep settings={drafts.aiDraft} setSettings={drafts.setAiDraft} keyOf={drafts.keyOf} setKey={drafts.setKey} />;
    default:
      return (
        <ReviewStep
          toBeSaved={drafts.toBeSaved}
          units={drafts.units}
          recommended={drafts.recommended}
          keepRecommendedGoals={drafts.keepRecommendedGoals}
          setKeepRecommendedGoals={drafts.setKeepRecommendedGoals}
        />
      );
  }
}

const buttonClass = "rounded-lg px-5 py-2 font-semibold transition-colors disabled:cursor-not-allowed disabled:opacity-40";

// The detailed profile set-up, shown over the whole window. Only the stats are checked.
export function ProfileSetupWizard({ viewKey, setView }: ViewProps) {
  const [step, setStep] = useState(1);
  const drafts = useWizardDrafts(setView);
  const isLast = step === STEP_COUNT;
  // A refused stat holds the wizard on its step, and nothing is saved with it.
  const isHeld = step >= 3 && hasRefusedStat(drafts.profileDraft, drafts.units);

  return (
    <section aria-label="Profile Setup" data-view={viewKey} className="flex min-h-full items-center justify-center p-4 md:p-8">
      <Card className="w-full max-w-2xl">
        <StepContent step={step} drafts={drafts} />
        <div
          role="progressbar"
          aria-label="Setup progress"
          aria-valuemin={1}
          aria-valuemax={STEP_COUNT}
          aria-valuenow={step}
          className="mt-8 h-2 overflow-hidden rounded-full bg-gray-700"
        >
          <div className="h-full rounded-full bg-teal-500 transition-all duration-300" style={{ width: `${(step / STEP_COUNT) * 100}%` }} />
        </div>
        <div className="mt-6 flex justify-between gap-4">
          <button
            type="button"
            disabled={step === 1}
            onClick={() => setStep((current) => current - 1)}
            className={`${buttonClass} bg-gray-700 text-gray-100 hover:bg-gray-600`}
          >
            Back
          </button>
          {isLast ? (
            <button
              type="button"
              disabled={drafts.isSaving || isHeld}
              onClick={() => void drafts.save()}
              className={`${buttonClass} bg-teal-500 text-white hover:bg-teal-400`}
            >
              Save Profile
            </button>
          ) : (
            <button
              type="button"
              disabled={isHeld}
              onClick={() => setStep((current) => current + 1)}
              className={`${buttonClass} bg-teal-500 text-white hover:bg-teal-400`}
            >
              Next
            </button>
          )}
        </div>
        <div className="mt-4 text-center">
          <button type="button" onClick={drafts.skip} className="text-sm text-gray-400 hover:text-gray-200 hover:underline">
            I'll do this later
          </button>
        </div>
      </Card>
    </section>
  );
}
