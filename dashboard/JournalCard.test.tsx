// @vitest-environment jsdom
import { cleanup, fireEvent, render, screen } from "@testing-library/react";
import { afterEach, describe, expect, it } from "vitest";
import { saveJournalEntry } from "../core/dayLog/wellbeingOperations";
import { showOutcome } from "../core/notifications/outcome";
import { setPlatformForTests } from "../core/platform";
import { rootRecord, useRecordValue } from "../core/store/rootRecords";
import { bindRecordsWith } from "../core/testing/records";
import { watchToasts, type ToastWatch } from "../core/testing/toastWatch";
import { JournalCard } from "./JournalCard";

// Wired the way the dashboard wires it: the selected day's stored entry in, saves through the operation.
function SelectedDay({ day }: { day: string }) {
  const journal = useRecordValue("journal");
  return <JournalCard journalEntry={journal[day]} onSaveJournal={({ note, mood }) => showOutcome(saveJournalEntry(day, note, mood))} />;
}

let toasts: ToastWatch;
async function open(journal: Record<string, unknown>, day = "2024-05-02") {
  await bindRecordsWith({ journal });
  toasts = watchToasts();
  return render(<SelectedDay day={day} />);
}

const field = () => screen.getByPlaceholderText("How are you feeling today?") as HTMLTextAreaElement;
const mood = (id: string) => screen.getByRole("button", { name: id });
const stored = (day = "2024-05-02") => rootRecord("journal").get()[day];
const saved = (times: number) => Array.from({ length: times }, () => ["Note saved!", "success"]);

afterEach(() => {
  cleanup();
  toasts.stop();
  setPlatformForTests(null);
});

describe("JournalCard", () => {
  it("saves a day without an entry when the field is left untouched", async () => {
    await open({});
    fireEvent.blur(field());
    expect(stored()).toEqual({ note: "", mood: null });
    expect(toasts.shown).toEqual(saved(1));
  });

  it("keeps a typed ampersand at one escape over Save Note and a later blur", async () => {
    await open({});
    fireEvent.change(field(), { target: { value: "Fish & chips" } });
    fireEvent.click(screen.getByRole("button", { name: "Save Note" }));
    expect(field().value).toBe("Fish & chips");
    fireEvent.blur(field());
    expect(stored()).toEqual({ note: "Fish &amp; chips", mood: null });
    expect(toasts.shown).toEqual(saved(2));
  });

  it("saves a mood at once with the typed note, and clicking it again clears only the mood", async () => {
    await open({ "2024-05-02": { note: "Tired &amp; sore", mood: null } });
    fireEvent.change(field(), { target: { value: "Tired & sore, slept late" } });
    fireEvent.click(mood("happy"));
    expect(stored()).toEqual({ note: "Tired &amp; sore, slept late", mood: "happy" });
    expect(mood("happy").getAttribute("aria-pressed")).toBe("true");
    fireEvent.click(mood("happy"));
    expect(stored()).toEqual({ note: "Tired &amp; sore, slept late", mood: null });
    expect(mood("happy").getAttribute("aria-pressed")).toBe("false");
    expect(toasts.shown).toEqual(saved(2));
  });

  it("shows the entry of whichever day is selected", async () => {
    const view = await open({ "2024-05-01": { note: "Rest day", mood: "tired" }, "2024-05-02": { note: "Ran &lt;5k&gt;", mood: "strong" } });
    expect(field().value).toBe("Ran <5k>");
    view.rerender(<SelectedDay day="2024-05-01" />);
    expect(field().value).toBe("Rest day");
    expect(mood("tired").getAttribute("aria-pressed")).toBe("true");
    view.rerender(<SelectedDay day="2024-04-30" />);
    expect(field().value).toBe("");
    expect(screen.queryAllByRole("button", { pressed: true })).toEqual([]);
  });
});
