import { afterEach, expect, it } from "vitest";
import { FenrudaApp } from "./fenrudaApp";
import { TestProfile } from "./profile";

let profile: TestProfile;
let app: FenrudaApp | null = null;

afterEach(async () => {
  await app?.close();
  app = null;
  profile?.remove();
});

// The host grants the app's own page the permission; whether a position follows
// depends on the machine's location service, so a missing one (code 2) is fine here.
it("grants geolocation to the application page", async () => {
  profile = new TestProfile();
  app = await FenrudaApp.launch(profile);
  const outcome = await app.session.executeAsync<{ code: number } | "position">(
    `const done = arguments[0];
     navigator.geolocation.getCurrentPosition(() => done("position"), (e) => done({ code: e.code }), { timeout: 20000 });`,
  );
  expect(outcome === "position" || outcome.code !== 1, `PERMISSION_DENIED is 1, got ${JSON.stringify(outcome)}`).toBe(true);
});
