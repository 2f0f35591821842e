// @vitest-environment jsdom
import { cleanup, fireEvent, render, screen } from "@testing-library/react";
import { afterEach, expect, it, vi } from "vitest";
import { dayLogOf } from "../../core/dayLog/logData";
import { setWater } from "../../core/dayLog/mealOperations";
import { bindRecordsWith } from "../../core/testing/records";
import { setPlatformForTests } from "../../core/platform";
import { rootRecord, useRecordValue } from "../../core/store/rootRecords";
import { WaterIntakeCard } from "./WaterIntakeCard";

const DAY = "2024-05-02";

// Wired the way a view wires it: the day's count in, the water operation out.
function Wired() {
  const logData = useRecordValue("logData");
  const goals = useRecordValue("goals");
  return <WaterIntakeCard count={dayLogOf(logData, DAY).water} onUpdate={(n) => setWater(DAY, n)} goals={goals} />;
}

afterEach(() => {
  cleanup();
  vi.useRealTimers();
  setPlatformForTests(null);
});

it("counts glasses up and down, never below 0, recording every change's time", async () => {
  await bindRecordsWith({ goals: { water: "10" } });
  vi.useFakeTimers({ toFake: ["Date"] });
  vi.setSystemTime(new Date("2024-05-02T09:00:00.000Z"));
  render(<Wired />);
  expect(screen.getByText("/ 10 glasses")).toBeTruthy();
  fireEvent.click(screen.getByRole("button", { name: "Add a glass" }));
  fireEvent.click(screen.getByRole("button", { name: "Add a glass" }));
  expect(screen.getByLabelText("Glasses today").textContent).toBe("2");
  fireEvent.click(screen.getByRole("button", { name: "Remove a glass" }));
  fireEvent.click(screen.getByRole("button", { name: "Remove a glass" }));
  vi.setSystemTime(new Date("2024-05-02T11:30:00.000Z"));
  fireEvent.click(screen.getByRole("button", { name: "Remove a glass" }));
  expect(rootRecord("logData").get()[DAY]).toEqual({ meals: [], water: 0, lastWaterLogTime: "2024-05-02T11:30:00.000Z" });
});
