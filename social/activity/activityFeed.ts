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

// A sorted feed whose items are made only when first asked for: five years of history
// hold thousands of entries, and making each one's texts and unique id took longer than
// a frame while the view shows a screenful.
export interface ActivityFeed {
  readonly length: number;
  // The first `count` items (all of them when there are fewer).
  firstItems(count: number): FeedItem[];
}

interface Entry {
  key: SortKey;
  make: () => FeedItem;
}

export function buildActivityFeed(
  logData: LogData,
  workoutLog: WorkoutLog,
  achievements: readonly Achievement[],
  journal: Journal,
  challenges: Challenges,
): ActivityFeed {
  const entries: Entry[] = [];
  const add = (make: () => FeedItem, key: SortKey) => entries.push({ key, make });

  for (const [day, log] of Object.entries(logData)) {
    const meals = Array.isArray(log?.meals) ? log.meals.length : 0;
    if (meals > 0) add(() => ({ id: `log-${day}`, date: day, emoji: "🍽️", action: `Logged ${meals} meal(s).` }), sortKeyOf(day));
  }
  for (const [day, workouts] of Object.entries(workoutLog)) {
    const key = sortKeyOf(day);
    for (const workout of workouts) {
      const action = () => `Completed a ${workout.duration} min workout: ${unescapeHtml(workout.name)}.`;
      add(() => ({ id: `workout-${workout.id}`, date: day, emoji: "💪", action: action() }), key);
    }
  }
  for (const achievement of achievements) {
    const name = achievementOf(achievement.id)?.name ?? "a new achievement";
    add(() => ({ id: `ach-${achievement.id}`, date: achievement.date, emoji: "🏆", action: `Unlocked Achievement: ${name}!` }), sortKeyOf(achievement.date));
  }
  for (const [day, entry] of Object.entries(journal)) {
    const hasNote = entry.note !== "";
    if (!hasNote && !entry.mood) continue;
    const emoji = (entry.mood && moodEmoji.get(entry.mood)) || "📝";
    add(() => ({ id: `journal-${day}`, date: day, emoji, action: hasNote ? "Wrote a journal entry." : `Felt ${entry.mood}.` }), sortKeyOf(day));
  }
  for (const [challengeId, challenge] of Object.entries(challenges)) {
    const name = challengeOf(challengeId)?.name;
    const action = name === undefined ? "Completed a challenge!" : `Completed the challenge: ${name}!`;
    (challenge.completedAt ?? []).forEach((moment, run) =>
      add(() => ({ id: `challenge-${challengeId}-${run + 1}`, date: moment, emoji: "🏅", action }), sortKeyOf(moment)),
    );
  }

  // Newest first; equal moments keep the order they were gathered in (Array sort is stable).
  entries.sort((a, b) => (a.key.day === b.key.day ? b.key.clock - a.key.clock : a.key.day < b.key.day ? 1 : -1));

  const made: FeedItem[] = [];
  const usedIds = new Set<string>();
  return {
    length: entries.length,
    firstItems(count) {
      const wanted = Math.min(count, entries.length);
      while (made.length < wanted) {
        const item = entries[made.length]!.make();
        // Entries read without an id are numbered by position, so two days can both hold a
        // "workout-0"; the one further down gets a suffix rather than sharing the key.
        let unique = item.id;
        for (let n = 2; usedIds.has(unique); n++) unique = `${item.id}-${n}`;
        usedIds.add(unique);
        made.push(unique === item.id ? item : { ...item, id: unique });
      }
      return made.slice(0, wanted);
    },
  };
}
