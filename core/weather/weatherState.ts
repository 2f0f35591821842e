export interface CurrentWeather {
  temperature_2m: number;
  weather_code: number;
  wind_speed_10m: number;
}

export type WeatherState = { kind: "unknown" } | { kind: "known"; current: CurrentWeather } | { kind: "error"; message: string };
