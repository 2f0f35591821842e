// The list with the value taken out if it was there, else added at the end
// (chips, tags and restricted apps all toggle this way).
export function toggled(list: readonly string[], value: string): string[] {
  return list.includes(value) ? list.filter((item) => item !== value) : [...list, value];
}
