import { useId, type ReactNode } from "react";
import { capitalise } from "../../core/util/capitalise";
import { activityLevels } from "../metrics/activityLevels";
import { toggled } from "../../core/util/toggled";
import type { ListField } from "./profileDraft";
import type { DraftStepProps } from "./ProfileSteps";
import { Question, SegmentButtons, Slider, StepHeading, ToggleChips } from "./wizardParts";
import { allergies, dietaryNeeds, fitnessLevels, healthConditions, stressLevels, weightGoals, workoutTypes } from "./wizardChoices";

const capitalised = (values: readonly string[]) => values.map((value) => ({ value, label: capitalise(value) }));

const toggleIn = ({ draft, edit }: DraftStepProps, field: ListField) => (value: string) => edit(field, toggled(draft[field], value));

export function LifestyleStep({ draft, edit }: DraftStepProps) {
  return (
    <div className="space-y-6">
      <StepHeading title="Your Lifestyle" />
      <Question text="How active are you on a typical day?">
        {(labelId) => (
          <div role="group" aria-labelledby={labelId} className="space-y-2">
            {activityLevels.map((level) => {
              const isChosen = draft.activityLevel === level.value;
              return (
                <button
                  key={level.value}
                  type="button"
                  aria-pressed={isChosen}
                  onClick={() => edit("activityLevel", level.value)}
                  className={`block w-full rounded-xl border p-3 text-left transition-colors ${
                    isChosen ? "border-teal-400 bg-teal-500/20" : "border-gray-700 bg-gray-800/50 hover:bg-white/5"
                  }`}
                >
                  <span className="block font-semibold">{level.name}</span>
                  <span className="block text-sm text-gray-400">{level.description}</span>
                </button>
              );
            })}
          </div>
        )}
      </Question>
      <Question text="Average hours of sleep per night?">
        {(labelId) => (
          <Slider labelId={labelId} min={4} max={12} step={0.5} value={draft.sleepHours} unit="hrs" onChange={(n) => edit("sleepHours", n)} />
        )}
      </Question>
      <Question text="General stress level?">
        {(labelId) => (
          <SegmentButtons
            labelId={labelId}
            options={capitalised(stressLevels)}
            isChosen={(value) => draft.stressLevel === value}
            onPress={(value) => edit("stressLevel", value)}
          />
        )}
      </Question>
    </div>
  );
}

const workoutChips = workoutTypes.map(({ key, label, kcal }) => ({ value: key, label: `${label} (~${kcal} kcal)` }));

export function FitnessStep(props: DraftStepProps) {
  const { draft, edit } = props;
  return (
    <div className="space-y-6">
      <StepHeading title="Fitness Habits" text="Tell us about your workout preferences." />
      <Question text="What is your fitness experience level?">
        {(labelId) => (
          <SegmentButtons
            labelId={labelId}
            options={capitalised(fitnessLevels)}
            isChosen={(value) => draft.fitnessLevel === value}
            onPress={(value) => edit("fitnessLevel", value)}
          />
        )}
      </Question>
      <Question text="What types of workouts do you enjoy? (Select all that apply)">
        {(labelId) => (
          <>
            <ToggleChips
              labelId={labelId}
              options={workoutChips}
              isChosen={(value) => draft.workoutTypes.includes(value)}
              onPress={toggleIn(props, "workoutTypes")}
            />
            <p className="text-xs text-gray-500">
              *Calorie estimates are for a 30-minute session and vary based on intensity and individual factors.
            </p>
          </>
        )}
      </Question>
      <Question text="How many days per week do you plan to work out?">
        {(labelId) => (
          <Slider labelId={labelId} min={0} max={7} step={1} value={draft.workoutDays} unit="days" onChange={(n) => edit("workoutDays", n)} />
        )}
      </Question>
    </div>
  );
}

const CHIP_SECTIONS: ReadonlyArray<{ field: ListField; title: string; text: string; values: readonly string[] }> = [
  { field: "dietaryRestrictions", title: "Dietary Needs", text: "Do you have any dietary restrictions?", values: dietaryNeeds },
  { field: "allergies", title: "Allergies", text: "Select any food allergies you have.", values: allergies },
  { field: "healthConditions", title: "Health Conditions", text: "Do you have any of the following?", values: healthConditions },
];

// Each part of this step is named by its own heading.
function GoalSection({ title, text, children }: { title: string; text: string; children: (labelId: string) => ReactNode }) {
  const titleId = useId();
  return (
    <section>
      <StepHeading title={title} text={text} titleId={titleId} />
      {children(titleId)}
    </section>
  );
}

export function GoalsStep(props: DraftStepProps) {
  const { draft, edit } = props;
  return (
    <div className="space-y-8">
      <GoalSection title="Primary Goal" text="What is your main weight goal?">
        {(labelId) => (
          <SegmentButtons
            labelId={labelId}
            options={weightGoals.map((goal) => ({ value: goal, label: `${capitalise(goal)} weight` }))}
            isChosen={(value) => draft.weightGoal === value}
            onPress={(value) => edit("weightGoal", value)}
          />
        )}
      </GoalSection>
      {CHIP_SECTIONS.map(({ field, title, text, values }) => (
        <GoalSection key={field} title={title} text={text}>
          {(labelId) => (
            <ToggleChips
              labelId={labelId}
              options={capitalised(values)}
              isChosen={(value) => draft[field].includes(value)}
              onPress={toggleIn(props, field)}
            />
          )}
        </GoalSection>
      ))}
    </div>
  );
}
