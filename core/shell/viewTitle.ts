// "planet_weight" → "Planet Weight". Only the first underscore becomes a space.
export function viewTitle(viewKey: string): string {
  return viewKey
    .replace("_", " ")
    .split(" ")
    .map((word) => word.charAt(0).toUpperCase() + word.slice(1))
    .join(" ");
}
