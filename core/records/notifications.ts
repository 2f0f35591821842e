import { booleanOr, listReader, numberOr, textOr, withFields, type RecordSpec } from "./recordSpec";

export type NotificationType = "success" | "error" | "info" | "reminder";

// One entry of the notification list (newest first, at most 50). The one writer always
// writes every field; an entry from elsewhere that lacks one still reads as an entry.
export interface NotificationEntry {
  // Creation time in ms; an entry without one is numbered by its position.
  id: number;
  message: string;
  type: NotificationType | string;
  // ISO 8601 UTC.
  date: string;
  isRead: boolean;
}

export const notificationsRecord: RecordSpec<NotificationEntry[]> = {
  defaultValue: () => [],
  read: listReader((stored, index) =>
    withFields(stored, {
      id: numberOr(stored.id, index),
      message: textOr(stored.message, ""),
      type: textOr(stored.type, "info"),
      date: textOr(stored.date, ""),
      isRead: booleanOr(stored.isRead, false),
    }),
  ),
};
