// A key of a view the catalogue holds: any other key has already become the fallback view.
export type ViewKey = string;

// Shown, exactly as if chosen, for any key that names no view.
export const FALLBACK_VIEW: ViewKey = "dashboard";
