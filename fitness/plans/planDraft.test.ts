import { describe, expect, it } from "vitest";
import type { WorkoutPlan } from "../../core/records/workouts";
import {
  draftFromPlan,
  draftWithDayAdded,
  draftWithDayChanged,
  draftWithDayRemoved,
  emptyDraft,
  exerciseLines,
  planFieldsFromDraft,
  type PlanDraft,
} from "./planDraft";

// Ids 1, 2, 3, ... in the order they are asked for.
function counter() {
  let next = 0;
  return () => ++next;
}

const threeDays = (): PlanDraft => {
  const makeId = counter();
  return draftWithDayAdded(draftWithDayAdded(emptyDraft(makeId), makeId), makeId);
};

describe("editor days", () => {
  it("a new plan starts with one empty day 1", () => {
    expect(emptyDraft(counter())).toEqual({ name: "", description: "", days: [{ id: 1, day: 1, focus: "", exercisesText: "" }] });
  });

  it("an added day is numbered one more than the number of days", () => {
    expect(threeDays().days.map(({ id, day }) => [id, day])).toEqual([
      [1, 1],
      [2, 2],
      [3, 3],
    ]);
  });

  it.each([
    ["the first", 1, [[2, 1, "Pull"], [3, 2, "Legs"]]],
    ["the middle", 2, [[1, 1, "Push"], [3, 2, "Legs"]]],
    ["the last", 3, [[1, 1, "Push"], [2, 2, "Pull"]]],
  ])("removing %s day renumbers the rest 1, 2 in order, each keeping what was typed", (_case, removedId, left) => {
    let draft = threeDays();
    ["Push", "Pull", "Legs"].forEach((focus, index) => (draft = draftWithDayChanged(draft, index + 1, { focus })));
    expect(draftWithDayRemoved(draft, removedId).days.map(({ id, day, focus }) => [id, day, focus])).toEqual(left);
  });

  it("numbers a day added after a removal from the days left", () => {
    const makeId = counter();
    const draft = draftWithDayAdded(draftWithDayRemoved(draftWithDayAdded(emptyDraft(makeId), makeId), 1), makeId);
    expect(draft.days.map(({ id, day }) => [id, day])).toEqual([
      [2, 1],
      [3, 2],
    ]);
  });
});

describe("exercise lines", () => {
  it.each([
    ["Squats: 3x10\nLunges", ["Squats: 3x10", "Lunges"]],
    ["  Squats  \n\n   \nPlank ", ["  Squats  ", "Plank "]],
    ["Rows\r\nDips\r\n", ["Rows", "Dips"]],
    ["", []],
    ["\n \n", []],
  ])("%j gives %j", (text, lines) => {
    expect(exerciseLines(text)).toEqual(lines);
  });
});

describe("stored and loaded texts", () => {
  const stored: WorkoutPlan = {
    id: "custom-7",
    name: "Legs &amp; Core",
    description: "Squat &lt;heavy&gt;",
    duration: 40,
    schedule: [
      { day: 1, focus: "Legs &amp; Glutes", exercises: ["Squats: 3x10", "Hip &amp; hamstring stretch"], id: 11.5 },
      { day: 2, focus: "Rest", exercises: [] },
    ],
  };

  it("loads the texts as typed and the exercises one per line", () => {
    expect(draftFromPlan(stored, () => 99)).toEqual({
      name: "Legs & Core",
      description: "Squat <heavy>",
      days: [
        { id: 11.5, day: 1, focus: "Legs & Glutes", exercisesText: "Squats: 3x10\nHip & hamstring stretch" },
        // A day that never passed through the editor is given an id.
        { id: 99, day: 2, focus: "Rest", exercisesText: "" },
      ],
    });
  });

  it("gives a plan stored without days one empty day to edit", () => {
    expect(draftFromPlan({ ...stored, schedule: [] }, () => 5).days).toEqual([{ id: 5, day: 1, focus: "", exercisesText: "" }]);
  });

  it("escapes every text once when saving", () => {
    const draft: PlanDraft = {
      name: "A & B",
      description: "It's <fun>",
      days: [{ id: 3.25, day: 1, focus: "Push/Pull", exercisesText: " Dips & Rows \n\n" }],
    };
    expect(planFieldsFromDraft(draft)).toEqual({
      name: "A &amp; B",
      description: "It&#x27;s &lt;fun&gt;",
      schedule: [{ day: 1, focus: "Push&#x2F;Pull", exercises: [" Dips &amp; Rows "], id: 3.25 }],
    });
  });

  it("keeps an ampersand the same across loads and saves", () => {
    let plan = stored;
    for (let save = 0; save < 3; save++) plan = { ...plan, ...planFieldsFromDraft(draftFromPlan(plan, () => 1)) };
    expect([plan.name, plan.schedule[0].focus, plan.schedule[0].exercises[1]]).toEqual(["Legs &amp; Core", "Legs &amp; Glutes", "Hip &amp; hamstring stretch"]);
  });

  it("accepts a plan with nothing filled in", () => {
    expect(planFieldsFromDraft(emptyDraft(() => 1))).toEqual({ name: "", description: "", schedule: [{ day: 1, focus: "", exercises: [], id: 1 }] });
  });
});
