// @vitest-environment jsdom
import { cleanup, fireEvent, render, screen } from "@testing-library/react";
import { afterEach, beforeEach, describe, expect, it } from "vitest";
import { bindRecordsWith } from "../../core/testing/records";
import { watchToasts, type ToastWatch } from "../../core/testing/toastWatch";
import { planetGravityTable } from "./planetGravity";
import { planetWeightText } from "./planetWeight";
import { PlanetWeightView } from "./PlanetWeightView";

let toasts: ToastWatch;

async function open(profile: Record<string, unknown>) {
  await bindRecordsWith({ profile: { name: "Ada", ...profile } });
  render(<PlanetWeightView viewKey="planet_weight" currentDate="2024-05-02" setView={() => {}} setCurrentDate={() => {}} workoutDuration="30" setWorkoutDuration={() => {}} />);
}

const field = () => screen.getByPlaceholderText("Weight in kg") as HTMLInputElement;
const on = (planet: string) => document.querySelector(`[data-planet="${planet}"]`)?.textContent;
const click = (name: string) => fireEvent.click(screen.getByRole("button", { name }));

beforeEach(() => {
  toasts = watchToasts();
});
afterEach(() => {
  cleanup();
  toasts.stop();
});

describe("planetWeightText", () => {
  it.each([
    [75, "Mercury", "28.50 kg"],
    [75, "Jupiter", "175.50 kg"],
    [75, "The Moon", "12.45 kg"],
    [75, "The Sun", "2025.75 kg"],
    // 0.166 × 60.5 = 10.043, 1.06 × 50.5 = 53.53: no binary error in the last decimal.
    [60.5, "The Moon", "10.04 kg"],
    [50.5, "Saturn", "53.53 kg"],
    // 1.005.toFixed(2) alone gives "1.00".
    [1.005, "Earth", "1.01 kg"],
  ])("%s kg on %s shows %s", (weight, planet, shown) => {
    const { factor } = planetGravityTable.find((row) => row.name === planet)!;
    expect(planetWeightText(weight, factor)).toBe(shown);
  });
});

describe("PlanetWeightView", () => {
  it.each<[string, Record<string, unknown>, string, string]>([
    ["the profile weight", { weight: 64 }, "64", "24.32 kg"],
    ["75 kg without a profile weight", { weight: "" }, "75", "28.50 kg"],
    ["75 kg for an unreadable profile weight", { weight: "heavy" }, "75", "28.50 kg"],
  ])("starts from %s", async (_label, profile, typed, mercury) => {
    await open(profile);
    expect([field().value, on("Mercury")]).toEqual([typed, mercury]);
    expect(screen.getAllByRole("listitem").map((card) => card.textContent?.replace(/^\P{L}+/u, "").replace(/\d.*$/, ""))).toEqual(
      planetGravityTable.map((row) => row.name),
    );
  });

  it.each([["0"], ["-5"], [""], ["abc"]])("refuses %j and keeps the weight used", async (typed) => {
    await open({ weight: 80 });
    fireEvent.change(field(), { target: { value: typed } });
    click("Calculate");
    expect(toasts.shown).toEqual([["Please enter a valid weight.", "error"]]);
    expect(on("Earth")).toBe("80.00 kg");
  });

  it("calculates a typed weight with a decimal comma, then loads the profile weight back", async () => {
    await open({ weight: 80 });
    fireEvent.change(field(), { target: { value: "62,5" } });
    expect(on("Earth")).toBe("80.00 kg");
    click("Calculate");
    expect(on("Jupiter")).toBe("146.25 kg");
    click("Use Profile");
    expect([field().value, on("Jupiter")]).toEqual(["80", "187.20 kg"]);
    expect(toasts.shown).toEqual([
      ["Weight updated!", "success"],
      ["Loaded weight from profile!", "success"],
    ]);
  });

  it("tells when the profile has no weight and keeps the field", async () => {
    await open({ weight: 0 });
    fireEvent.change(field(), { target: { value: "90" } });
    click("Use Profile");
    expect(toasts.shown).toEqual([["No weight set in your profile.", "error"]]);
    expect([field().value, on("Earth")]).toEqual(["90", "75.00 kg"]);
  });
});
