import { expect, it } from "vitest";
import { formatEuros } from "./money";

it.each([
  [0, "€0.00"],
  [9, "€9.00"],
  [3.5, "€3.50"],
  [12.345, "€12.35"],
  [1.005, "€1.01"],
  [0.1 + 0.2, "€0.30"],
  [-0.001, "€0.00"],
  [-4.2, "€-4.20"],
  [1234.5, "€1234.50"],
])("%s shows as %s", (amount, shown) => {
  expect(formatEuros(amount)).toBe(shown);
});
