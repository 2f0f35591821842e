import type { WorkoutPlan, WorkoutPlanDay } from "../../core/records/workouts";

export const PLAN_FORMAT_MESSAGE = "AI response was not in the expected format. Please try again.";

const NAME_LINE = /^\*\*Plan Name:\*\*(.*)$/;
const DESCRIPTION_LINE = /^\*\*Description:\*\*(.*)$/;
// Trailing words ("45 min") are tolerated; the digits are what counts.
const DURATION_LINE = /^\*\*Avg\. Duration \(min\):\*\*\s*(\d+)/;
const DAY_LINE = /^\*\*Day\s+\d+:(.*)\*\*$/;
const LIST_HYPHEN = /^-\s*/;

const nonBlankLines = (text: string) =>
  text
    .split(/\r?\n/)
    .map((line) => line.trim())
    .filter((line) => line !== "");

// One piece between "---" marks: a day line (or not) followed by exercise lines.
function dayFromPiece(piece: string, position: number): WorkoutPlanDay {
  const [first = "", ...rest] = nonBlankLines(piece);
  const focus = DAY_LINE.exec(first)?.[1].trim() ?? `Workout Day ${position}`;
  const exercises = rest.map((line) => line.replace(LIST_HYPHEN, "").trim()).filter((line) => line !== "");
  return { day: position, focus, exercises };
}

// The plan drafted by the AI, or null when the reply does not follow the asked format.
// A reply without any day piece is refused too: a plan with no days is of no use.
export function planReply(reply: string, nowMs: number): WorkoutPlan | null {
  const [nameLine = "", descriptionLine = "", durationLine = ""] = nonBlankLines(reply);
  const name = NAME_LINE.exec(nameLine)?.[1].trim();
  const description = DESCRIPTION_LINE.exec(descriptionLine)?.[1].trim();
  const digits = DURATION_LINE.exec(durationLine)?.[1];
  const duration = digits === undefined ? Number.NaN : Number.parseInt(digits, 10);
  // A run of digits too long to be a real figure is as unreadable as none.
  if (name === undefined || description === undefined || !Number.isSafeInteger(duration)) return null;
  const pieces = reply.split("---").slice(1);
  if (pieces.length === 0) return null;
  return {
    id: `custom-ai-${nowMs}`,
    name,
    description,
    duration,
    schedule: pieces.map((piece, index) => dayFromPiece(piece, index + 1)),
  };
}

export const AI_PLAN_INSTRUCTION = [
  "You are a fitness expert AI. Create a structured workout plan based on the user's request. Respond ONLY in the following format, using markdown for the exercises list. Do not add any other text, greetings, or introductory sentences.",
  "",
  "**Plan Name:** [Name of the plan]",
  "**Description:** [A brief description of the plan]",
  "**Avg. Duration (min):** [Average duration per session, just the number]",
  "---",
  "**Day 1: [Focus for Day 1]**",
  "- Exercise 1: Reps x Sets",
  "- Exercise 2: Reps x Sets",
  "---",
  "**Day 2: [Focus for Day 2]**",
  "- Exercise 1: Reps x Sets",
  '- ...and so on for the required number of days. Use "Rest" for non-workout days.',
].join("\n");
