// @vitest-environment jsdom
import { cleanup, fireEvent, render, screen } from "@testing-library/react";
import { useState } from "react";
import { afterEach, beforeEach, expect, it, vi } from "vitest";
import { DateNavigator } from "./DateNavigator";

let chosen: string[];

function Harness({ start }: { start: string }) {
  const [date, setDate] = useState(start);
  return (
    <DateNavigator
      date={date}
      setDate={(key) => {
        chosen.push(key);
        setDate(key);
      }}
    />
  );
}

const title = () => screen.getByRole("heading").textContent;
const next = () => screen.getByRole("button", { name: "Next day" });

beforeEach(() => {
  chosen = [];
  vi.useFakeTimers({ toFake: ["Date"] });
  vi.setSystemTime(new Date(2024, 2, 1, 9, 0));
});
afterEach(() => {
  cleanup();
  vi.useRealTimers();
});

it("walks back over a month end and forward again, never past today", () => {
  render(<Harness start="2024-03-01" />);
  expect(title()).toBe("Today");
  expect(next().hasAttribute("disabled")).toBe(true);
  expect(screen.queryByRole("button", { name: "Today" })).toBeNull();
  fireEvent.click(screen.getByRole("button", { name: "Previous day" }));
  expect(title()).toBe("Yesterday");
  fireEvent.click(screen.getByRole("button", { name: "Previous day" }));
  expect(title()).toBe(new Date(2024, 1, 28).toLocaleDateString(undefined, { weekday: "long", month: "short", day: "numeric" }));
  fireEvent.click(next());
  fireEvent.click(next());
  expect(title()).toBe("Today");
  expect(chosen).toEqual(["2024-02-29", "2024-02-28", "2024-02-29", "2024-03-01"]);
});

it("jumps to today from an older day", () => {
  render(<Harness start="2023-12-14" />);
  fireEvent.click(screen.getByRole("button", { name: "Today" }));
  expect(chosen).toEqual(["2024-03-01"]);
  expect(title()).toBe("Today");
});
