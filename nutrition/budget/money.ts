import { roundTo } from "../../core/numbers/roundTo";

// Every amount of money the app shows: euros with two decimals, the sign before the figure.
// Rounded first, so 1.005 shows as 1.01 and not the 1.00 its binary form would give.
export function formatEuros(amount: number): string {
  const cents = roundTo(amount, 2);
  // -0 (a tiny refund rounded away) must not show as "-0.00".
  return `€${(cents === 0 ? 0 : cents).toFixed(2)}`;
}
