// Rounds halves upward, without the binary error that turns 18.45 into 18.4499….
export function roundTo(value: number, decimals: number): number {
  const factor = 10 ** decimals;
  return Math.round(value * factor + 1e-9) / factor;
}
