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

// A sorted feed whose items are made only when first asked for, newest day first: five
// years of history hold thousands of items, and gathering and sorting them all took longer
// than a frame while the view shows a screenful.
export interface ActivityFeed {
  readonly length: number;
  // The first `count` items (all of them when there are fewer).
  firstItems(count: number): FeedItem[];
}

// Equal moments keep the order of the kinds in which the feed gathers them.
const KIND = { meals: 0, workout: 1, badge: 2, journal: 3, challenge: 4 } as const;

interface Entry {
  key: SortKey;
  kind: number;
  // Order within the kind.
  seq: number;
  make: () => FeedItem;
}

const newestFirst = (a: Entry, b: Entry) => b.key.clock - a.key.clock || a.kind - b.kind || a.seq - b.seq;

export function buildActivityFeed(
  logData: LogData,
  workoutLog: WorkoutLog,
  achievements: readonly Achievement[],
  journal: Journal,
  challenges: Challenges,
): ActivityFeed {
  const mealsEntry = (day: string, log: LogData[string] | undefined, seq: number): Entry | null => {
    const meals = Array.isArray(log?.meals) ? log.meals.length : 0;
    if (meals === 0) return null;
    return { key: sortKeyOf(day), kind: KIND.meals, seq, make: () => ({ id: `log-${day}`, date: day, emoji: "🍽️", action: `Logged ${meals} meal(s).` }) };
  };
  const workoutEntries = (day: string, workouts: WorkoutLog[string], seq: number): Entry[] => {
    const key = sortKeyOf(day);
    return workouts.map((workout, n) => ({
      key,
      kind: KIND.workout,
      seq: seq + n,
      make: () => ({ id: `workout-${workout.id}`, date: day, emoji: "💪", action: `Completed a ${workout.duration} min workout: ${unescapeHtml(workout.name)}.` }),
    }));
  };
  const journalEntry = (day: string, entry: Journal[string] | undefined, seq: number): Entry | null => {
    if (!entry) return null;
    const hasNote = entry.note !== "";
    if (!hasNote && !entry.mood) return null;
    const emoji = (entry.mood && moodEmoji.get(entry.mood)) || "📝";
    return { key: sortKeyOf(day), kind: KIND.journal, seq, make: () => ({ id: `journal-${day}`, date: day, emoji, action: hasNote ? "Wrote a journal entry." : `Felt ${entry.mood}.` }) };
  };

  // Days of the per-day records are counted now and gathered when the list reaches them;
  // everything with its own moment (badges, challenges, a record under a key that is not
  // a day) is gathered now, by its day.
  let length = 0;
  const days = new Set<string>();
  const stamped = new Map<string, Entry[]>();
  const stamp = (entry: Entry | null) => {
    if (!entry) return;
    const ofDay = stamped.get(entry.key.day);
    if (ofDay) ofDay.push(entry);
    else stamped.set(entry.key.day, [entry]);
  };
  let seq = 0;
  // for…in rather than Object.entries: no pair is built for each of thousands of days.
  for (const day in logData) {
    const log = logData[day];
    if (!Array.isArray(log?.meals) || log.meals.length === 0) continue;
    length += 1;
    if (DAY_KEY.test(day)) days.add(day);
    else stamp(mealsEntry(day, log, seq++));
  }
  for (const day in workoutLog) {
    const workouts = workoutLog[day]!;
    length += workouts.length;
    if (DAY_KEY.test(day)) days.add(day);
    else {
      workoutEntries(day, workouts, seq).forEach(stamp);
      seq += workouts.length;
    }
  }
  achievements.forEach((achievement, n) => {
    const name = achievementOf(achievement.id)?.name ?? "a new achievement";
    length += 1;
    stamp({ key: sortKeyOf(achievement.date), kind: KIND.badge, seq: n, make: () => ({ id: `ach-${achievement.id}`, date: achievement.date, emoji: "🏆", action: `Unlocked Achievement: ${name}!` }) });
  });
  for (const day in journal) {
    const entry = journal[day]!;
    if (entry.note === "" && !entry.mood) continue;
    length += 1;
    if (DAY_KEY.test(day)) days.add(day);
    else stamp(journalEntry(day, entry, seq++));
  }
  for (const [challengeId, challenge] of Object.entries(challenges)) {
    const name = challengeOf(challengeId)?.name;
    const action = name === undefined ? "Completed a challenge!" : `Completed the challenge: ${name}!`;
    (challenge.completedAt ?? []).forEach((moment, run) => {
      length += 1;
      stamp({ key: sortKeyOf(moment), kind: KIND.challenge, seq: seq++, make: () => ({ id: `challenge-${challengeId}-${run + 1}`, date: moment, emoji: "🏅", action }) });
    });
  }
  for (const day of stamped.keys()) if (day !== "") days.add(day);
  // Newest day first; items whose date cannot be read come after the oldest. The store
  // hands days over in order, so the sort is mostly skipped.
  const order = [...days];
  if (order.some((day, n) => n > 0 && order[n - 1]! > day)) order.sort();
  order.reverse();
  order.push("");

  const entriesOfDay = (day: string): Entry[] => {
    const entries = [...(stamped.get(day) ?? [])];
    if (day === "") return entries.sort(newestFirst);
    const push = (entry: Entry | null) => entry && entries.push(entry);
    if (Object.hasOwn(logData, day)) push(mealsEntry(day, logData[day], 0));
    if (Object.hasOwn(workoutLog, day)) entries.push(...workoutEntries(day, workoutLog[day]!, 0));
    if (Object.hasOwn(journal, day)) push(journalEntry(day, journal[day], 0));
    return entries.sort(newestFirst);
  };

  const made: FeedItem[] = [];
  const usedIds = new Set<string>();
  let nextDay = 0;
  let queued: Entry[] = [];
  return {
    length,
    firstItems(count) {
      const wanted = Math.min(count, length);
      while (made.length < wanted) {
        while (queued.length === 0 && nextDay < order.length) queued = entriesOfDay(order[nextDay++]!);
        const entry = queued.shift();
        if (!entry) break;
        const item = entry.make();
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
