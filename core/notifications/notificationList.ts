import type { NotificationEntry } from "../records/notifications";

export const MAX_NOTIFICATIONS = 50;
export const REPEAT_SUPPRESSION_MS = 10_000;

// Remembers when each message last entered the list; kept in memory only.
export class RepeatGuard {
  private readonly lastAdded = new Map<string, number>();

  // True when the message may enter the list now (and notes the time).
  admit(message: string, now: number): boolean {
    const last = this.lastAdded.get(message);
    if (last !== undefined && now - last < REPEAT_SUPPRESSION_MS) return false;
    this.lastAdded.set(message, now);
    return true;
  }
}

// The new entry goes first, replaces older entries with the same message, and the
// list keeps its newest 50. Ids are creation times, bumped past the newest id so two
// entries made in the same millisecond can still be told apart.
export function withNotification(
  list: readonly NotificationEntry[],
  message: string,
  type: string,
  now: number,
): NotificationEntry[] {
  const newestId = list.reduce((max, entry) => Math.max(max, Number(entry.id) || 0), 0);
  const entry: NotificationEntry = {
    id: Math.max(now, newestId + 1),
    message,
    type,
    date: new Date(now).toISOString(),
    isRead: false,
  };
  return [entry, ...list.filter((old) => old.message !== message)].slice(0, MAX_NOTIFICATIONS);
}

export function unreadCount(list: readonly NotificationEntry[]): number {
  return list.filter((entry) => !entry.isRead).length;
}

export function badgeText(unread: number): string | null {
  if (unread <= 0) return null;
  return unread > 9 ? "9+" : String(unread);
}
