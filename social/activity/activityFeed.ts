// The activity feed: meals, workouts, badges, journal days and finished challenges as one
// list of events, newest first. Computed from the records on every change, never stored.
import type { Achievement, Challenges } from "../../core/records/achievements";
import type { LogData } from "../../core/records/foodLog";
import { moodEmojis, type Journal } from "../../core/records/journal";
import type { WorkoutLog } from "../../core/records/workouts";
import { dayKey, parseDayKey } from "../../core/store/dates";
import { unescapeHtml } from "../../core/store/escapeHtml";
import { achievementOf } from "../achievements/achievementDefinitions";
import { challengeOf } from "../challenges/challengeDefinitions";

export interface FeedItem {
  // Unique in the list.
  id: string;
  // A day key, or an ISO timestamp for badges and challenges.
  date: string;
  emoji: string;
  action: string;
}

const DAY_KEY = /^\d{4}-\d{2}-\d{2}$/;

// The moment an item's date stands for (a day key is the start of its local day); null
// when the stored date cannot be read.
export function feedDate(date: string): Date | null {
  const moment = DAY_KEY.test(date) ? parseDayKey(date) : new Date(date);
  return Number.isNaN(moment.getTime()) ? null : moment;
}

// Sorting compares the local day and the clock time within it rather than building a
// Date for every day key: thousands of local-date constructions cost more than a frame.
// A day key is the start of its day (clock 0); an unreadable date has day "" and sorts last.
// (Two moments in the hour repeated when clocks go back may tie; they keep gathering order.)
interface SortKey {
  day: string;
  clock: number;
}

function sortKeyOf(date: string): SortKey {
  if (DAY_KEY.test(date)) return { day: date, clock: 0 };
  const moment = new Date(date);
  if (Number.isNaN(moment.getTime())) return { day: "", clock: 0 };
  const clock = ((moment.getHours() * 60 + moment.getMinutes()) * 60 + moment.getSeconds()) * 1000 + moment.getMilliseconds();
  return { day: dayKey(moment), clock };
}

const moodEmoji = new Map<string, string>(moodEmojis.map(({ id, emoji }) => [id, emoji]));

export function buildActivityFeed(
  logData: LogData,
  workoutLog: WorkoutLog,
  achievements: readonly Achievement[],
  journal: Journal,
  challenges: Challenges,
): FeedItem[] {
  const gathered: Array<{ item: FeedItem; key: SortKey }> = [];
  const usedIds = new Set<string>();
  const add = (id: string, date: string, emoji: string, action: string, key: SortKey = sortKeyOf(date)) => {
    // Entries read without an id are numbered by position, so two days can both hold a
    // "workout-0"; the later one gets a suffix rather than sharing the key.
    let unique = id;
    for (let n = 2; usedIds.has(unique); n++) unique = `${id}-${n}`;
    usedIds.add(unique);
    gathered.push({ item: { id: unique, date, emoji, action }, key });
  };

  for (const [day, log] of Object.entries(logData)) {
    const meals = Array.isArray(log?.meals) ? log.meals.length : 0;
    if (meals > 0) add(`log-${day}`, day, "🍽️", `Logged ${meals} meal(s).`);
  }
  for (const [day, workouts] of Object.entries(workoutLog)) {
    const key = sortKeyOf(day);
    for (const workout of workouts) {
      add(`workout-${workout.id}`, day, "💪", `Completed a ${workout.duration} min workout: ${unescapeHtml(workout.name)}.`, key);
    }
  }
  for (const achievement of achievements) {
    const name = achievementOf(achievement.id)?.name ?? "a new achievement";
    add(`ach-${achievement.id}`, achievement.date, "🏆", `Unlocked Achievement: ${name}!`);
  }
  for (const [day, entry] of Object.entries(journal)) {
    const hasNote = entry.note !== "";
    if (!hasNote && !entry.mood) continue;
    const emoji = (entry.mood && moodEmoji.get(entry.mood)) || "📝";
    add(`journal-${day}`, day, emoji, hasNote ? "Wrote a journal entry." : `Felt ${entry.mood}.`);
  }
  for (const [challengeId, challenge] of Object.entries(challenges)) {
    const name = challengeOf(challengeId)?.name;
    const action = name === undefined ? "Completed a challenge!" : `Completed the challenge: ${name}!`;
    (challenge.completedAt ?? []).forEach((moment, run) => add(`challenge-${challengeId}-${run + 1}`, moment, "🏅", action));
  }

  // Newest first; equal moments keep the order they were gathered in (Array sort is stable).
  gathered.sort((a, b) => (a.key.day === b.key.day ? b.key.clock - a.key.clock : a.key.day < b.key.day ? 1 : -1));
  return gathered.map(({ item }) => item);
}
