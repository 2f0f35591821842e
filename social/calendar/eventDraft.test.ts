import { describe, expect, it } from "vitest";
import type { CalendarEvent } from "../../core/records/calendar";
import { bounded, draftOfEvent, draftProblem, emptyEventDraft, eventFields, newEventId, type EventDraft } from "./eventDraft";

const draft = (changes: Partial<EventDraft>): EventDraft => ({ ...emptyEventDraft(), title: "Run", ...changes });

describe("checking the form", () => {
  it.each<[string, Partial<EventDraft>, ReturnType<typeof draftProblem>]>([
    ["a blank title", { title: "   " }, "blankTitle"],
    ["an end before the start", { startTime: "14:00", endTime: "13:30" }, "endBeforeStart"],
    ["equal times", { startTime: "14:00", endTime: "14:00" }, null],
    ["09:00 to 10:00 (text order matches time order)", { startTime: "09:00", endTime: "10:00" }, null],
    ["an emptied time field", { startTime: "" }, "notATime"],
    ["a one-digit hour", { startTime: "9:00", endTime: "10:00" }, "notATime"],
    ["hour 24", { endTime: "24:00" }, "notATime"],
    ["minute 60", { startTime: "12:60" }, "notATime"],
    ["seconds", { startTime: "12:00:30" }, "notATime"],
  ])("%s", (_case, changes, problem) => expect(draftProblem(draft(changes))).toBe(problem));
});

describe("stored texts", () => {
  it("are trimmed and escaped once; editing shows them as typed and saves them unchanged", () => {
    const fields = eventFields(draft({ title: "  Tom & Jerry's <party>  ", location: " Café ", description: "Bring\n\"snacks\"" }));
    expect(fields).toEqual({
      title: "Tom &amp; Jerry&#x27;s &lt;party&gt;",
      startTime: "12:00",
      endTime: "13:00",
      location: "Café",
      category: "personal",
      description: "Bring\n&quot;snacks&quot;",
    });
    const again = eventFields(draftOfEvent({ id: 1, ...fields }));
    expect(again).toEqual(fields);
  });

  it("are cut to their limit without splitting a character of two UTF-16 units", () => {
    expect(bounded("ab😀c", 3)).toBe("ab");
    expect(bounded("ab😀c", 4)).toBe("ab😀");
    expect(eventFields(draft({ title: "x".repeat(150) })).title).toHaveLength(100);
  });

  it("an event stored without location or description opens with empty fields", () => {
    const stored: CalendarEvent = { id: 1, title: "A", startTime: "08:00", endTime: "09:00", category: "work" };
    expect(draftOfEvent(stored)).toEqual({ title: "A", startTime: "08:00", endTime: "09:00", location: "", category: "work", description: "" });
  });
});

describe("new ids", () => {
  it("are the time in milliseconds plus a fraction", () => {
    expect(newEventId(new Set(), 1_700_000_000_000, () => 0.25)).toBe(1_700_000_000_000.25);
  });

  it("move on to a later millisecond when the id is taken", () => {
    const taken = new Set([1_700_000_000_000.25]);
    expect(newEventId(taken, 1_700_000_000_000, () => 0.25)).toBe(1_700_000_000_001.25);
  });
});
