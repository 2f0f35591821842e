// What a friend's tile and profile show, from a stored card.
import type { FriendCard } from "../../core/records/friends";

const DAY_MS = 24 * 60 * 60 * 1000;

// More than a day since the card was exported.
export function isOutdated(card: FriendCard, now: number): boolean {
  return now - Date.parse(card.exportedAt) > DAY_MS;
}

export function calorieFigures(card: FriendCard): { consumed: number; goal: number } {
  return { consumed: card.todayLog?.caloriesConsumed ?? 0, goal: card.goals.calories ?? 0 };
}

// The share of the goal eaten, in percent: full at the goal, empty without one.
export function calorieShare({ consumed, goal }: { consumed: number; goal: number }): number {
  return goal > 0 ? Math.min(100, (consumed / goal) * 100) : 0;
}

export function kilograms(value: number | undefined): string {
  return `${value ?? "N/A"} kg`;
}

// The card's day is today, or an earlier one the friend last logged.
export function calorieDayLabel(card: FriendCard, today: string): "Today" | "Last Log" {
  return card.todayLog?.date === today ? "Today" : "Last Log";
}
