import { describe, expect, it, vi } from "vitest";
import type { HttpRequest, HttpResponse } from "../core/platform";
import type { WeatherState } from "../core/weather/weatherState";
import { contextualTip, fetchPlaceName, fetchWeather, forecastUrl, reverseGeocodeUrl, weatherIconKind } from "./weather";

describe("weatherIconKind", () => {
  it.each([
    [0, "sun"],
    [1, "sun"],
    [2, "cloud"],
    [3, "cloud"],
    [45, "sun"],
    [50, "sun"],
    [51, "rain"],
    [61, "rain"],
    [71, "rain"],
    [82, "rain"],
    [83, "sun"],
    [95, "sun"],
  ])("code %i shows the %s", (code, kind) => expect(weatherIconKind(code)).toBe(kind));
});

describe("contextualTip", () => {
  const known = (code: number): WeatherState => ({ kind: "known", current: { temperature_2m: 10, weather_code: code, wind_speed_10m: 5 } });
  const unknown: WeatherState = { kind: "unknown" };
  const failed: WeatherState = { kind: "error", message: "Could not fetch weather data." };

  it.each([
    ["rain beats every hour", 22, known(61), "Looks like it might rain later in Graz."],
    ["drizzle 51 is rain", 7, known(51), "Looks like it might rain later in Graz."],
    ["rain code 71 is not in the rain tip", 13, known(71), "It's lunchtime in Graz."],
    ["sun in the day", 9, known(0), "It's a beautiful sunny day in Graz!"],
    ["sun at 8 h is still morning", 8, known(1), "Good morning, Ada!"],
    ["sun at 18 h is evening", 18, known(0), "Good evening! It's about dinner time in Graz."],
    ["late", 21, unknown, "It's getting late."],
    ["lunch", 14, failed, "It's lunchtime in Graz."],
    ["morning from 5 h", 5, unknown, "Good morning, Ada!"],
    ["night before 5 h", 4, unknown, "Stay consistent with your goals today."],
    ["between 9 and 12 without sun", 10, known(3), "Stay consistent with your goals today."],
  ])("%s", (_case, hour, weather, start) => {
    expect(contextualTip({ hour, weather, placeName: "Graz", profileName: "Ada" }).startsWith(start)).toBe(true);
  });

  it("says 'your area' while the place is unknown", () => {
    expect(contextualTip({ hour: 19, weather: unknown, placeName: null, profileName: "Ada" })).toContain("dinner time in your area.");
  });
});

describe("service addresses", () => {
  it("writes coordinates as plain decimals on the fixed paths", () => {
    expect(forecastUrl("http://127.0.0.1:9/", 47.07, -15.4)).toBe(
      "http://127.0.0.1:9/v1/forecast?latitude=47.07&longitude=-15.4&current=temperature_2m,weather_code,wind_speed_10m",
    );
    expect(reverseGeocodeUrl("https://geo.example", 1e-9, 0.5)).toBe(
      "https://geo.example/data/reverse-geocode-client?latitude=0&longitude=0.5&localityLanguage=en",
    );
  });
});

const answer = (body: string, status = 200) => vi.fn(async (_request: HttpRequest): Promise<HttpResponse> => ({ status, headers: {}, body }));
const refuse = () => vi.fn(async (_request: HttpRequest): Promise<HttpResponse> => Promise.reject(new Error("offline")));

describe("fetchWeather", () => {
  it("takes the current conditions", async () => {
    const http = answer(JSON.stringify({ current: { temperature_2m: 12.6, weather_code: 3, wind_speed_10m: 7.4, time: "x" } }));
    expect(await fetchWeather(http, "https://m.example", 1, 2)).toEqual({
      kind: "known",
      current: { temperature_2m: 12.6, weather_code: 3, wind_speed_10m: 7.4 },
    });
    expect(http.mock.calls[0][0]).toMatchObject({ method: "GET", url: forecastUrl("https://m.example", 1, 2) });
  });

  it.each([
    ["a reply without current", answer(JSON.stringify({ error: true, reason: "bad" }), 400)],
    ["a reply that is not JSON", answer("<html>", 502)],
    ["a transport failure", refuse()],
  ])("reports %s as the fetch error", async (_case, http) => {
    vi.spyOn(console, "error").mockImplementation(() => {});
    expect(await fetchWeather(http, "https://m.example", 1, 2)).toEqual({ kind: "error", message: "Could not fetch weather data." });
  });
});

describe("fetchPlaceName", () => {
  it.each([
    ["the city", answer(JSON.stringify({ city: "Graz", locality: "Innere Stadt" })), "Graz"],
    ["the locality without a city", answer(JSON.stringify({ city: "", locality: "Lend" })), "Lend"],
    ["neither", answer(JSON.stringify({ countryName: "Austria" })), "your location"],
    ["a broken reply", answer("oops"), "your location"],
    ["a transport failure", refuse(), "your location"],
  ])("names %s", async (_case, http, name) => {
    vi.spyOn(console, "warn").mockImplementation(() => {});
    expect(await fetchPlaceName(http, "https://g.example", 1, 2)).toBe(name);
  });
});
