import type { AppPreferences } from "../records/preferences";

type GeolocationLike = Pick<Geolocation, "getCurrentPosition">;

// Asked once at start only so that the permission prompt appears before the weather
// card needs the position; the position itself is not used here.
export function promptForLocation(
  readPreferences: () => Partial<AppPreferences>,
  geolocation: GeolocationLike | undefined,
): void {
  let isEnabled: boolean;
  try {
    isEnabled = readPreferences().isLocationEnabled !== false;
  } catch (error) {
    console.error("Failed to check location preferences on load:", error);
    return;
  }
  if (!isEnabled || !geolocation) return;
  geolocation.getCurrentPosition(
    () => console.log("Location permission check on load: Success/Already Granted."),
    () => console.log("Location permission check on load: Denied."),
  );
}
