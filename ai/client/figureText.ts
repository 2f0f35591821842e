// A figure as a prompt states it. A missing or unreadable one (a goal left empty) is a
// dash: a 0 would pass for a real target, and "undefined" means nothing to the reader.
export const MISSING_FIGURE = "—";

export const figureText = (value: number | undefined): string => (value === undefined ? MISSING_FIGURE : String(value));
