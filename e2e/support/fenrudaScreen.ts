// What a test asks of the app, the same in the browser (Playwright) and in the real
// window (WebKitWebDriver), so a test reads as what a user does, not as clicks.
export interface FenrudaScreen {
  // Switches the view through the main navigation, opening the menu on a narrow window.
  goTo(label: string): Promise<void>;
  // Searches the food log for the name, sets the grams of the result of exactly that name
  // and adds it; returns once the app confirms.
  logFood(name: string, grams: number, options?: LogFoodOptions): Promise<void>;
  // Opens the settings hub at the section with this label.
  openSettings(section: string): Promise<void>;
  // The record as stored, decoded and assembled from its rows; once pending writes landed.
  readRecord(key: string): Promise<unknown>;
}

export interface LogFoodOptions {
  // The food log's "For:" choice; left as it is when not given.
  mealType?: string;
}

// The confirmation the food log shows for a weighed entry.
export const loggedFoodToast = (name: string, grams: number) => `${name} (${grams}g) added!`;
