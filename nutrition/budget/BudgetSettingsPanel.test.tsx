// @vitest-environment jsdom
import { cleanup, fireEvent, render, screen } from "@testing-library/react";
import { afterEach, beforeEach, describe, expect, it } from "vitest";
import { setPlatformForTests } from "../../core/platform";
import { rootRecord } from "../../core/store/rootRecords";
import { bindRecordsWith } from "../../core/testing/records";
import { watchToasts, type ToastWatch } from "../../core/testing/toastWatch";
import { BudgetSettingsPanel } from "./BudgetSettingsPanel";

let toasts: ToastWatch;

async function open(budgetSettings?: Record<string, number>) {
  await bindRecordsWith(budgetSettings === undefined ? {} : { budgetSettings });
  render(<BudgetSettingsPanel />);
}

const field = (label: string) => screen.getByLabelText(label) as HTMLInputElement;
const type = (label: string, value: string) => fireEvent.change(field(label), { target: { value } });
const saveButton = () => screen.getByRole("button", { name: "Save Budget" }) as HTMLButtonElement;
const budget = () => rootRecord("budgetSettings").get();

beforeEach(() => {
  toasts = watchToasts();
});
afterEach(() => {
  cleanup();
  toasts.stop();
  setPlatformForTests(null);
});

describe("the Food Budget card", () => {
  it.each([
    [undefined, ["200", "800"]],
    [{ weekly: 150, monthly: 620.5 }, ["150", "620.5"]],
    [{ monthly: 0 }, ["200", "0"]],
  ])("starts from %j", async (stored, shown) => {
    await open(stored);
    expect(screen.getByRole("heading", { name: "Food Budget" })).toBeTruthy();
    expect([field("Weekly Budget (€)").value, field("Monthly Budget (€)").value]).toEqual(shown);
  });

  it("saves both figures; an emptied field stores 0 and stays empty", async () => {
    await open({ weekly: 150, monthly: 600 });
    type("Weekly Budget (€)", "");
    type("Monthly Budget (€)", "950,75");
    fireEvent.click(saveButton());
    expect(toasts.last()).toEqual(["Budget settings saved!", "success"]);
    expect(budget()).toEqual({ weekly: 0, monthly: 950.75 });
    expect([field("Weekly Budget (€)").value, field("Monthly Budget (€)").value]).toEqual(["", "950,75"]);
  });

  it.each([["-100"], ["lots"]])("refuses %s beside the field and holds the save back", async (typed) => {
    await open({ weekly: 150, monthly: 600 });
    type("Monthly Budget (€)", typed);
    expect(screen.getByText("Enter euros from 0 to 1,000,000.")).toBeTruthy();
    expect(saveButton().disabled).toBe(true);
    fireEvent.click(saveButton());
    expect(budget()).toEqual({ weekly: 150, monthly: 600 });
    expect(field("Monthly Budget (€)").value).toBe(typed);
  });
});
