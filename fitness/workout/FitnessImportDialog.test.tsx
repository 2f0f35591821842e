// @vitest-environment jsdom
import { useState } from "react";
import { act, cleanup, fireEvent, render, screen, within } from "@testing-library/react";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { setPlatformForTests } from "../../core/platform";
import { rootRecord } from "../../core/store/rootRecords";
import { bindRecordsWith, writesOf } from "../../core/testing/records";
import { watchToasts, type ToastWatch } from "../../core/testing/toastWatch";
import { FitnessImportDialog } from "./FitnessImportDialog";

const DAY = "2024-05-02";
const LABELS = ["Move (kcal)", "Exercise (min)", "Stand (Hours)", "Step Count"] as const;
let toasts: ToastWatch;
let fake: Awaited<ReturnType<typeof bindRecordsWith>>;
let onClose: ReturnType<typeof vi.fn<() => void>>;
let reopen: () => void = () => {};

async function open() {
  fake = await bindRecordsWith();
  onClose = vi.fn();
  function Harness() {
    const [isOpen, setOpen] = useState(true);
    reopen = () => setOpen(true);
    return (
      <FitnessImportDialog
        isOpen={isOpen}
        onClose={() => {
          onClose();
          setOpen(false);
        }}
        day={DAY}
      />
    );
  }
  render(<Harness />);
}

const box = (label: string) => screen.getByLabelText<HTMLInputElement>(label);
const type = (label: string, value: string) => fireEvent.change(box(label), { target: { value } });
const values = () => LABELS.map((label) => box(label).value);
const addButton = () => within(screen.getByRole("dialog", { name: "Import Apple Fitness Data" })).getByRole("button", { name: "Add to Workouts" });
const fill = (move: string, exercise: string, stand = "", steps = "") =>
  [move, exercise, stand, steps].forEach((value, index) => type(LABELS[index], value));

beforeEach(() => {
  toasts = watchToasts();
});
afterEach(() => {
  cleanup();
  toasts.stop();
  setPlatformForTests(null);
});

describe("the ring fields", () => {
  it("take digits only: any other change is dropped and the field keeps its text", async () => {
    await open();
    type("Move (kcal)", "55");
    for (const refused of ["55a", "5.5", "-5", "55 ", "5,500"]) type("Move (kcal)", refused);
    expect(box("Move (kcal)").value).toBe("55");
    type("Move (kcal)", "");
    expect(box("Move (kcal)").value).toBe("");
  });

  it("show their placeholders", async () => {
    await open();
    expect(LABELS.map((label) => box(label).placeholder)).toEqual(["e.g., 550", "e.g., 45", "e.g., 12", "e.g., 8500"]);
  });
});

describe("adding", () => {
  it("logs Move 550 and Exercise 45 with 0 for empty Stand and Steps, then closes and opens empty again", async () => {
    await open();
    fill("550", "45");
    fireEvent.click(addButton());
    expect(rootRecord("workoutLog").get()[DAY]).toEqual([
      { id: expect.any(Number), name: "Apple Fitness Import", caloriesBurned: 550, duration: 45, description: "Stand: 0h, Steps: 0", type: "Fitness Data" },
    ]);
    expect(toasts.shown).toEqual([["Fitness data imported successfully!", "success"]]);
    expect(onClose).toHaveBeenCalledTimes(1);
    act(() => reopen());
    expect(values()).toEqual(["", "", "", ""]);
  });

  it.each([
    ["", "45", "Move (kcal) must be greater than 0."],
    ["0", "45", "Move (kcal) must be greater than 0."],
    ["550", "", "Exercise (min) must be greater than 0."],
    ["550", "0", "Exercise (min) must be greater than 0."],
    ["550", "2000", "Enter minutes from 0 to 1,440."],
  ])("Move %j and Exercise %j are refused; the figures stay and nothing is written", async (move, exercise, message) => {
    await open();
    fill(move, exercise, "12", "8500");
    fireEvent.click(addButton());
    expect(toasts.shown).toEqual([[message, "error"]]);
    expect(values()).toEqual([move, exercise, "12", "8500"]);
    expect(onClose).not.toHaveBeenCalled();
    await act(() => new Promise((done) => setTimeout(done, 0)));
    expect(writesOf(fake, "workoutLog")).toBe(0);
  });
});
