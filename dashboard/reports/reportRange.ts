import { shiftDayKey } from "../../core/dayLog/dayKeys";
import { dayKey, weekStart } from "../../core/store/dates";

// How far back the range-following charts look. A year is drawn one column per week.
export type ReportRangeKey = "days7" | "days30" | "days90" | "year";

export interface ReportRange {
  key: ReportRangeKey;
  label: string;
}

export const reportRanges: readonly ReportRange[] = [
  { key: "days7", label: "7 days" },
  { key: "days30", label: "30 days" },
  { key: "days90", label: "90 days" },
  { key: "year", label: "1 year" },
];

const dayCounts: Record<Exclude<ReportRangeKey, "year">, number> = { days7: 7, days30: 30, days90: 90 };

// Weeks before the current one in the year range: with it, every day of the last 365
// lies in one of the 53 weeks.
const YEAR_WEEKS_BEFORE = 52;

// One column of the charts: a day, or a Monday-to-Sunday week.
export interface ReportPeriod {
  // The first day's key.
  first: string;
  // The days of the period up to today, oldest first.
  days: string[];
  isWeek: boolean;
}

// The periods of the range ending today, oldest first. Weeks are counted whole from
// their Monday, so the week holding the day a year ago is not cut short; the current
// week runs to today.
export function reportPeriods(range: ReportRangeKey, today: string): ReportPeriod[] {
  if (range !== "year") {
    const count = dayCounts[range];
    return Array.from({ length: count }, (_, index) => {
      const day = shiftDayKey(today, index - (count - 1));
      return { first: day, days: [day], isWeek: false };
    });
  }
  const thisMonday = dayKey(weekStart(today));
  const periods: ReportPeriod[] = [];
  for (let back = YEAR_WEEKS_BEFORE; back >= 0; back--) {
    const monday = shiftDayKey(thisMonday, -7 * back);
    const days: string[] = [];
    for (let offset = 0; offset < 7; offset++) {
      const day = shiftDayKey(monday, offset);
      if (day > today) break;
      days.push(day);
    }
    periods.push({ first: monday, days, isWeek: true });
  }
  return periods;
}

// The calories a full period aims at: a week's column holds seven days.
export const periodGoalDays = (range: ReportRangeKey) => (range === "year" ? 7 : 1);

export interface RangeTitles {
  intakeVsWeight: string;
  macroSplit: string;
  calorieIntake: string;
  noMealData: string;
}

const lastSpan: Record<ReportRangeKey, string> = { days7: "7 days", days30: "30 days", days90: "90 days", year: "year" };

export function rangeTitles(range: ReportRangeKey): RangeTitles {
  const noMealData = `No meal data for the last ${lastSpan[range]}.`;
  switch (range) {
    case "days7":
      return { intakeVsWeight: "7-Day Intake vs. Weight", macroSplit: "Weekly Macro Distribution", calorieIntake: "Last 7 Days Calorie Intake", noMealData };
    case "days30":
    case "days90": {
      const days = dayCounts[range];
      return {
        intakeVsWeight: `${days}-Day Intake vs. Weight`,
        macroSplit: `${days}-Day Macro Distribution`,
        calorieIntake: `Last ${days} Days Calorie Intake`,
        noMealData,
      };
    }
    case "year":
      return { intakeVsWeight: "1-Year Intake vs. Weight", macroSplit: "1-Year Macro Distribution", calorieIntake: "Weekly Calorie Intake, Last Year", noMealData };
  }
}
