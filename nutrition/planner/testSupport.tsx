import { render, screen, within } from "@testing-library/react";
import { bindRecordsWith } from "../../core/testing/records";
import { MealPlannerView } from "./MealPlannerView";

const noop = () => {};

// The planner over records holding `records`, as the shell shows it.
export async function openPlanner(records: Record<string, unknown> = {}) {
  const fake = await bindRecordsWith(records);
  render(<MealPlannerView viewKey="planner" currentDate="2000-01-01" setView={noop} setCurrentDate={noop} workoutDuration="30" setWorkoutDuration={noop} />);
  return fake;
}

// A day column, by its heading as shown, e.g. "Tue 3".
export const dayColumn = (heading: string) => screen.getByRole("region", { name: heading });

// The names shown in one slot of a day, in order.
export function slotNames(heading: string, slot: string): string[] {
  const list = within(dayColumn(heading)).queryByRole("list", { name: slot });
  return list ? Array.from(list.querySelectorAll("li p:first-child"), (name) => name.textContent ?? "") : [];
}

export const weekTitle = () => screen.getByRole("heading", { level: 2 }).textContent;

export const dayBar = (heading: string) => within(dayColumn(heading)).getByRole("progressbar");
