// Which cached tip the current hour belongs to: one per hour, or one per part of the day.
export function tipSlot(hour: number, isHourly: boolean): string {
  if (isHourly) return `h${hour}`;
  if (hour >= 5 && hour < 12) return "morning";
  if (hour >= 12 && hour < 18) return "noon";
  // 18:00 to 4:59, so the small hours belong to the night of the same calendar day.
  return "night";
}
