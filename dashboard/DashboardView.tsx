import { useState } from "react";
import { Dumbbell, Flame, Lightbulb } from "lucide-react";
import { useAiTip } from "../ai/tips/useAiTip";
import { dayLogOf } from "../core/dayLog/logData";
import { setWater } from "../core/dayLog/mealOperations";
import { saveJournalEntry, saveSleep } from "../core/dayLog/wellbeingOperations";
import { isRefused, showOutcome } from "../core/notifications/outcome";
import type { MealEntry } from "../core/records/foodLog";
import { todayKey } from "../core/store/dates";
import { memoLast } from "../core/store/memoLast";
import { useRecordValue } from "../core/store/rootRecords";
import type { ViewProps } from "../core/shell/viewProps";
import { viewTitle } from "../core/shell/viewTitle";
import { Card } from "../core/ui/Card";
import { todaysPlanDay } from "../fitness/plans/presetWorkoutPlans";
import { formatFigure } from "../nutrition/metrics/bodyMetrics";
import { MealDetailDialog } from "../nutrition/foodLog/MealDetailDialog";
import { WaterIntakeCard } from "../nutrition/foodLog/WaterIntakeCard";
import { mealTotals } from "../core/meals/mealTotals";
import { calorieBalance, dayAdjustedGoals, greeting, loggingStreak, tipPreview, weeklyProgress } from "./dashboardFigures";
import { JournalCard } from "./JournalCard";
import { ProgressRing } from "./ProgressRing";
import { RingGauge } from "./RingGauge";
import { SleepLogCard } from "./SleepLogCard";
import { useWeather } from "./useWeather";
import { contextualTip } from "./weather";
import { WeatherCard } from "./WeatherCard";
import { unescapeHtml } from "../core/store/escapeHtml";
import { MealFigures } from "../core/meals/MealFigures";

// Walks back up to a year of days: kept across visits and renders while the log and the day stay.
const streakOf = memoLast(loggingStreak);

// A goal as stored, or a dash when it is not set.
const shownGoal = (goal: number | undefined) => (goal === undefined ? "—" : String(goal));

export function DashboardView({ viewKey, currentDate }: ViewProps) {
  const logData = useRecordValue("logData");
  const goals = useRecordValue("goals");
  const profile = useRecordValue("profile");
  const workoutLog = useRecordValue("workoutLog");
  const sleepLog = useRecordValue("sleepLog");
  const journal = useRecordValue("journal");
  const activeWorkoutPlan = useRecordValue("activeWorkoutPlan");
  const customWorkoutPlans = useRecordValue("customWorkoutPlans");
  const aiSettings = useRecordValue("aiSettings");
  const preferences = useRecordValue("appPreferences");
  const [shownMeal, setShownMeal] = useState<MealEntry | null>(null);

  const { weather, placeName, isLocationDenied, retry } = useWeather(preferences.isLocationEnabled !== false);

  const dailyData = dayLogOf(logData, currentDate);
  const dailyWorkoutData = workoutLog[currentDate] ?? [];
  const sleepEntry = sleepLog[currentDate];
  const adjustedGoals = dayAdjustedGoals(goals, sleepEntry);
  const balance = calorieBalance(dailyData.meals, dailyWorkoutData, adjustedGoals.calories);
  const week = weeklyProgress(logData, currentDate, goals.calories);
  const streak = streakOf(logData, todayKey());
  const plan = todaysPlanDay(activeWorkoutPlan, customWorkoutPlans);
  // Stored escaped; the greeting and the tip show the name as typed.
  const profileName = unescapeHtml(profile.name);
  const hour = new Date().getHours();
  const ruleTip = contextualTip({ hour, weather, placeName, profileName });
  const tip = useAiTip({
    isActive: aiSettings.isAiTipsEnabled === true && currentDate === todayKey(),
    isHourly: aiSettings.isHourlyAiTipsEnabled === true,
    contextualTip: ruleTip,
    placeName,
    weather,
    goals,
    meals: dailyData.meals,
    workouts: dailyWorkoutData,
    profileName,
  });
  const macros = mealTotals(dailyData.meals);

  // The card leaves editing only when the night was stored.
  const saveNight = (bedtime: string, wakeup: string) => {
    const outcome = saveSleep(currentDate, bedtime, wakeup);
    showOutcome(outcome);
    return !isRefused(outcome);
  };

  return (
    <section aria-label={viewTitle(viewKey)} data-view={viewKey} className="flex flex-col gap-6">
      <h2 className="text-3xl font-bold">
        {greeting(hour)}, {profileName}!
      </h2>

      {aiSettings.isTodaysTipVisible !== false && <TipCard text={tip.text} isLoading={tip.isLoading} />}

      {plan && plan.day.exercises.length > 0 && (
        <Card aria-label="Today's Plan">
          <h3 className="mb-1 flex items-center gap-2 text-lg font-semibold">
            <Dumbbell className="h-5 w-5 text-teal-300" aria-hidden="true" />
            <span>
              Today's Plan: <span className="text-teal-300">{plan.day.focus}</span>
            </span>
          </h3>
          <p className="mb-3 text-sm text-gray-400">
            From your <strong className="text-gray-200">{plan.planName}</strong> plan.
          </p>
          <ul className="list-disc space-y-1 pl-6 text-gray-200">
            {plan.day.exercises.map((exercise, index) => (
              <li key={index}>{exercise}</li>
            ))}
          </ul>
        </Card>
      )}

      <div className="grid gap-6 lg:grid-cols-2">
        <Card aria-label="Calories" className="flex flex-col items-center justify-center gap-4">
          <RingGauge share={balance.share} color="#2dd4bf" className="h-48 w-48" label="Calorie ring">
            <span className={`text-4xl font-bold ${balance.left !== undefined && balance.left < 0 ? "text-[#ef4444]" : ""}`} aria-label="Kcal left">
              {balance.left === undefined ? "—" : formatFigure(Math.round(balance.left) + 0)}
            </span>
            <span className="text-sm text-gray-400">Kcal Left</span>
          </RingGauge>
          <dl className="grid w-full grid-cols-3 text-center">
            <Figure label="Consumed" value={formatFigure(Math.round(balance.consumed))} />
            <Figure label="Goal" value={shownGoal(adjustedGoals.calories)} />
            <Figure label="Burned" value={formatFigure(Math.round(balance.burned))} className="text-orange-400" />
          </dl>
        </Card>

        <div className="flex flex-col gap-6">
          <Card aria-label="Weekly Goal Progress">
            <h3 className="mb-2 text-lg font-semibold">Weekly Goal Progress</h3>
            <p className="mb-3 text-sm text-gray-300">
              You've consumed {formatFigure(Math.round(week.total))} of your {shownGoal(week.weeklyGoal)} kcal goal this week.
            </p>
            <div className="h-3 w-full overflow-hidden rounded-full bg-gray-700" role="progressbar" aria-label="Week" aria-valuenow={Math.round(Math.min(week.percentage, 100))}>
              <div
                className="h-full rounded-full bg-gradient-to-r from-purple-500 to-indigo-500 transition-[width] duration-500"
                style={{ width: `${Math.min(week.percentage, 100)}%` }}
              />
            </div>
          </Card>
          <JournalCard
            journalEntry={journal[currentDate]}
            onSaveJournal={({ note, mood }) => showOutcome(saveJournalEntry(currentDate, note, mood))}
          />
        </div>
      </div>

      <div className="grid gap-6 md:grid-cols-2">
        <WeatherCard weather={weather} placeName={placeName} isLocationDenied={isLocationDenied} onAllowLocation={retry} />
        <Card aria-label="Logging Streak" className="flex flex-col">
          <h3 className="mb-4 text-lg font-semibold">Logging Streak</h3>
          <div className="flex flex-1 items-center justify-center gap-4">
            <Flame className="h-12 w-12 text-orange-400" aria-hidden="true" />
            <div className="text-center">
              <p className="text-4xl font-bold">{streak}</p>
              <p className="text-sm text-gray-400">{streak === 1 ? "day" : "days"}</p>
            </div>
          </div>
        </Card>
        <SleepLogCard entry={sleepEntry} onSaveSleep={saveNight} />
        <WaterIntakeCard count={dailyData.water} onUpdate={(count) => setWater(currentDate, count)} goals={adjustedGoals} />
      </div>

      {/* Side by side on wide windows, so the page uses the width instead of growing long. */}
      <div className="grid gap-6 2xl:grid-cols-2">
        <Card aria-label="Macronutrients">
          <h3 className="mb-4 text-lg font-semibold">Macronutrients</h3>
          <div className="flex flex-wrap justify-around gap-4">
            <ProgressRing label="Protein" value={macros.protein} goal={adjustedGoals.protein} color="#38bdf8" unit="g" />
            <ProgressRing label="Carbs" value={macros.carbs} goal={adjustedGoals.carbs} color="#fb923c" unit="g" />
            <ProgressRing label="Fat" value={macros.fat} goal={adjustedGoals.fat} color="#c084fc" unit="g" />
          </div>
        </Card>

        <Card>
          <h3 className="mb-3 text-lg font-semibold">Today's Log</h3>
          {dailyData.meals.length === 0 ? (
            <p className="text-gray-400">No meals logged yet today.</p>
          ) : (
            <ul aria-label="Today's Log" className="flex max-h-80 flex-col gap-2 overflow-y-auto pr-1">
              {dailyData.meals.map((meal, index) => (
                <li key={`${meal.id}-${index}`}>
                  <button type="button" onClick={() => setShownMeal(meal)} className="flex w-full items-center gap-3 rounded-xl bg-gray-800/50 p-3 text-left hover:bg-gray-700/50">
                    <div className="min-w-0 flex-1">
                      <p className="truncate font-medium">{unescapeHtml(meal.name)}</p>
                      <p className="text-sm text-gray-400">{meal.mealType}</p>
                    </div>
                    <MealFigures meal={meal} />
                  </button>
                </li>
              ))}
            </ul>
          )}
        </Card>
      </div>

      <MealDetailDialog meal={shownMeal} onClose={() => setShownMeal(null)} aiSettings={aiSettings} />
    </section>
  );
}

function Figure({ label, value, className = "" }: { label: string; value: string; className?: string }) {
  return (
    <div>
      <dt className="text-sm text-gray-400">{label}</dt>
      <dd className={`text-xl font-semibold ${className}`}>{value}</dd>
    </div>
  );
}

function TipCard({ text, isLoading }: { text: string; isLoading: boolean }) {
  const [isExpanded, setExpanded] = useState(false);
  const preview = tipPreview(text);
  return (
    <Card aria-label="Today's Tip" className="border-teal-500/30">
      <div className="mb-2 flex items-center gap-2">
        <Lightbulb className="h-5 w-5 text-yellow-300" aria-hidden="true" />
        <h3 className="text-lg font-semibold">Today's Tip</h3>
        <span className="rounded-full bg-purple-500/20 px-2 py-0.5 text-xs font-semibold text-purple-300">AI Suggestion</span>
      </div>
      {isLoading ? (
        <div role="status" aria-label="Loading tip" className="space-y-2 py-1">
          {["w-full", "w-11/12", "w-3/4"].map((width) => (
            <div key={width} className={`h-4 animate-loading-pulse rounded bg-gray-600/60 ${width}`} />
          ))}
        </div>
      ) : (
        <p className="whitespace-pre-line text-gray-200">{isExpanded || !preview.isTruncated ? text : preview.text}</p>
      )}
      {!isLoading && preview.isTruncated && (
        <button type="button" onClick={() => setExpanded(!isExpanded)} className="mt-1 text-sm font-semibold text-teal-300 hover:text-teal-200">
          {isExpanded ? "Show Less" : "Show More"}
        </button>
      )}
    </Card>
  );
}
