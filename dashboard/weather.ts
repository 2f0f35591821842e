import type { HttpRequest, HttpResponse } from "../core/platform";
import { DEFAULT_TIP } from "../core/weather/defaultTip";
import type { WeatherState } from "../core/weather/weatherState";

export type WeatherIconKind = "sun" | "cloud" | "rain";

export function weatherIconKind(code: number): WeatherIconKind {
  if (code === 2 || code === 3) return "cloud";
  if (code >= 51 && code <= 82) return "rain";
  // Clear skies, fog, snow and thunderstorms alike.
  return "sun";
}

const RAIN_CODES = new Set([51, 53, 55, 61, 63, 65, 80, 81, 82]);

export interface TipContext {
  hour: number;
  weather: WeatherState;
  placeName: string | null;
  profileName: string;
}

export function contextualTip({ hour, weather, placeName, profileName }: TipContext): string {
  const place = placeName ?? "your area";
  const code = weather.kind === "known" ? weather.current.weather_code : null;
  if (code !== null && RAIN_CODES.has(code)) {
    return `Looks like it might rain later in ${place}. It could be a perfect evening for an indoor HIIT workout!`;
  }
  if ((code === 0 || code === 1) && hour > 8 && hour < 18) {
    return `It's a beautiful sunny day in ${place}! A great opportunity for an outdoor walk or run.`;
  }
  if (hour >= 18 && hour < 21) {
    return `Good evening! It's about dinner time in ${place}. A light, high-protein meal like baked salmon could be a great choice to meet your goals.`;
  }
  if (hour >= 21) return "It's getting late. A good night's sleep is crucial for recovery. Try to wind down for the evening.";
  if (hour >= 12 && hour < 15) {
    return `It's lunchtime in ${place}. Remember to hydrate and choose a meal that will keep you energized for the rest of the day.`;
  }
  if (hour >= 5 && hour < 9) return `Good morning, ${profileName}! Starting your day with a glass of water can kickstart your metabolism.`;
  return DEFAULT_TIP;
}

type Http = (request: HttpRequest) => Promise<HttpResponse>;

const trimBase = (base: string) => base.replace(/\/+$/, "");
// Plain decimals, never exponent notation, whatever the coordinate.
const decimal = (n: number) => (Math.abs(n) < 1e-6 ? "0" : String(n));

export function forecastUrl(base: string, latitude: number, longitude: number): string {
  return `${trimBase(base)}/v1/forecast?latitude=${decimal(latitude)}&longitude=${decimal(longitude)}&current=temperature_2m,weather_code,wind_speed_10m`;
}

export function reverseGeocodeUrl(base: string, latitude: number, longitude: number): string {
  return `${trimBase(base)}/data/reverse-geocode-client?latitude=${decimal(latitude)}&longitude=${decimal(longitude)}&localityLanguage=en`;
}

const isObject = (value: unknown): value is Record<string, unknown> => typeof value === "object" && value !== null && !Array.isArray(value);

export const WEATHER_FAILED = "Could not fetch weather data.";

export async function fetchWeather(http: Http, base: string, latitude: number, longitude: number): Promise<WeatherState> {
  try {
    const response = await http({ method: "GET", url: forecastUrl(base, latitude, longitude) });
    const reply: unknown = JSON.parse(response.body);
    if (isObject(reply) && isObject(reply.current)) {
      const current = reply.current;
      return {
        kind: "known",
        current: {
          temperature_2m: Number(current.temperature_2m),
          weather_code: Number(current.weather_code),
          wind_speed_10m: Number(current.wind_speed_10m),
        },
      };
    }
    console.error("Failed to fetch weather: the reply holds no current conditions");
  } catch (error) {
    console.error("Failed to fetch weather:", error);
  }
  return { kind: "error", message: WEATHER_FAILED };
}

export const FALLBACK_PLACE = "your location";

export async function fetchPlaceName(http: Http, base: string, latitude: number, longitude: number): Promise<string> {
  try {
    const response = await http({ method: "GET", url: reverseGeocodeUrl(base, latitude, longitude) });
    const reply: unknown = JSON.parse(response.body);
    if (isObject(reply)) {
      for (const name of [reply.city, reply.locality]) if (typeof name === "string" && name !== "") return name;
    }
  } catch (error) {
    console.warn("Failed to look up the place name:", error);
  }
  return FALLBACK_PLACE;
}
