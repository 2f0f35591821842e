import type { CalendarEvent } from "../../core/records/calendar";

export interface EventCategory {
  id: string;
  label: string;
  color: string;
}

// An event of this category also gets a custom reminder at its start time, on its day.
export const REMINDER_CATEGORY = "reminder";

// In the order the event form offers them.
export const eventCategories: readonly EventCategory[] = [
  { id: "personal", label: "Personal", color: "#3b82f6" },
  { id: "work", label: "Work", color: "#a855f7" },
  { id: "fitness", label: "Fitness", color: "#22c55e" },
  { id: "health", label: "Health", color: "#ef4444" },
  { id: "social", label: "Social", color: "#eab308" },
  { id: REMINDER_CATEGORY, label: "Reminder", color: "#60a5fa" },
];

export const DEFAULT_CATEGORY = "personal";
export const TEAL = "#2dd4bf";

export function categoryOf(id: string): EventCategory | undefined {
  return eventCategories.find((category) => category.id === id);
}

// Teal for a category this version does not know.
export const categoryColor = (id: string) => categoryOf(id)?.color ?? TEAL;

export const isReminderEvent = (event: Pick<CalendarEvent, "category">) => event.category === REMINDER_CATEGORY;

// The month grid marks events teal, reminders blue.
export const gridDotColor = (event: Pick<CalendarEvent, "category">) => (isReminderEvent(event) ? categoryColor(REMINDER_CATEGORY) : TEAL);
