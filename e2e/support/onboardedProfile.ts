// A profile past the first-run setup, so the app opens on the dashboard.
export const ONBOARDED = { name: "Ada", age: 36, weight: 64, height: 170, gender: "female", activityLevel: "1.55", hasCompletedOnboarding: true };
