import { afterEach, describe, expect, it, vi } from "vitest";
import { promptForLocation } from "./locationPrompt";

function fakeGeolocation(outcome: "granted" | "denied") {
  return {
    getCurrentPosition: vi.fn((onSuccess: PositionCallback, onError?: PositionErrorCallback | null) => {
      if (outcome === "granted") onSuccess({} as GeolocationPosition);
      else onError?.({ code: 1 } as GeolocationPositionError);
    }),
  };
}

describe("promptForLocation", () => {
  afterEach(() => vi.restoreAllMocks());

  it.each([
    [{ isLocationEnabled: true }, "granted", "Location permission check on load: Success/Already Granted."],
    [{}, "granted", "Location permission check on load: Success/Already Granted."],
    [{ isLocationEnabled: true }, "denied", "Location permission check on load: Denied."],
  ] as const)("asks with %o and logs the %s outcome", (preferences, outcome, message) => {
    const log = vi.spyOn(console, "log").mockImplementation(() => {});
    const geolocation = fakeGeolocation(outcome);
    promptForLocation(() => preferences, geolocation);
    expect(geolocation.getCurrentPosition).toHaveBeenCalledTimes(1);
    expect(log).toHaveBeenCalledWith(message);
  });

  it("does not ask when location is switched off", () => {
    const geolocation = fakeGeolocation("granted");
    promptForLocation(() => ({ isLocationEnabled: false }), geolocation);
    expect(geolocation.getCurrentPosition).not.toHaveBeenCalled();
  });

  it("skips silently without geolocation", () => {
    const log = vi.spyOn(console, "log");
    const error = vi.spyOn(console, "error");
    promptForLocation(() => ({}), undefined);
    expect(log).not.toHaveBeenCalled();
    expect(error).not.toHaveBeenCalled();
  });

  it("logs a failure to read the preference and does not ask", () => {
    const error = vi.spyOn(console, "error").mockImplementation(() => {});
    const geolocation = fakeGeolocation("granted");
    const failure = new Error("unreadable");
    promptForLocation(() => {
      throw failure;
    }, geolocation);
    expect(error).toHaveBeenCalledWith("Failed to check location preferences on load:", failure);
    expect(geolocation.getCurrentPosition).not.toHaveBeenCalled();
  });
});
