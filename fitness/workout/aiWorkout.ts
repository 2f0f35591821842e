// The AI's side of logging a workout: what it is asked, how its one-line answer is read
// and the entry made from it.
import type { WorkoutEntry } from "../../core/records/workouts";
import { escapeHtml } from "../../core/store/escapeHtml";
import { aiDuration } from "./workoutDuration";

export interface AiWorkoutEstimate {
  name: string;
  caloriesBurned: number;
}

export const AI_FORMAT_MESSAGE = "AI response was not in the expected format. Please try again.";

// Weight in kg (or "unknown" without one) and the duration as typed, even when empty.
export function aiWorkoutInstruction(weight: number | undefined, durationText: string): string {
  const kilograms = weight === undefined ? "unknown" : String(weight);
  return `You are a fitness AI that estimates calories burned. Based on the user's description, their weight (${kilograms} kg), and the workout duration (${durationText} minutes), provide a concise name for the workout and an estimated number of calories burned. Respond ONLY in this exact format: "Name: [Workout Name], Calories: [number]". Do not add 'kcal' or any other text.`;
}

const NAME = /name:[ \t]*([^\r\n]*)/i;
// The comma that ends the name: the one just before "Calories:" on the same line.
const NAME_END = /,[ \t]*calories:/i;
// The first "Calories:" and the digits after it, if any; digits grouped in thousands
// ("1,200") are one number.
const CALORIES = /calories:[ \t]*(\d{1,3}(?:,\d{3})+(?!\d)|\d+)?/i;

// "Name: Morning Run, Calories: 350" → { name: "Morning Run", caloriesBurned: 350 }.
// The name runs to that comma, or to the end of its line without one; null when the
// name is empty or no calories figure follows a "Calories:".
export function parseAiWorkoutReply(reply: string): AiWorkoutEstimate | null {
  const nameLine = NAME.exec(reply)?.[1];
  const calories = CALORIES.exec(reply)?.[1];
  if (nameLine === undefined || calories === undefined) return null;
  const end = NAME_END.exec(nameLine);
  const name = (end ? nameLine.slice(0, end.index) : nameLine).trim();
  if (name === "") return null;
  return { name, caloriesBurned: Number.parseInt(calories.replaceAll(",", ""), 10) };
}

export const BLANK_DESCRIPTION = "Please describe your workout.";

export type AiRequestCheck = { ok: true; minutes: number } | { ok: false; message: string };

// Checked before anything is sent, so a refused request costs nothing.
export function checkAiRequest(description: string, durationText: string): AiRequestCheck {
  if (description.trim() === "") return { ok: false, message: BLANK_DESCRIPTION };
  return aiDuration(durationText);
}

const DESCRIPTION_LENGTH = 50;

// Name and description are stored escaped, like every text a person or the AI wrote.
export function aiWorkoutEntry(estimate: AiWorkoutEstimate, description: string, minutes: number, id: number): WorkoutEntry {
  return {
    id,
    name: String(escapeHtml(estimate.name)),
    caloriesBurned: estimate.caloriesBurned,
    duration: minutes,
    type: "AI Logged",
    // By characters, so an emoji is never cut in half.
    description: String(escapeHtml([...description].slice(0, DESCRIPTION_LENGTH).join(""))),
  };
}
