import { Cloud, CloudRain, Sun, Wind } from "lucide-react";
import { platform } from "../core/platform";
import { Card } from "../core/ui/Card";
import { Skeleton } from "../core/ui/Skeleton";
import { formatFigure } from "../nutrition/metrics/bodyMetrics";
import type { WeatherState } from "../core/weather/weatherState";
import { weatherIconKind } from "./weather";

// "+ 0" turns a rounded -0.4 into 0 rather than "-0".
const whole = (value: number) => formatFigure(Math.round(value) + 0);

const OPEN_METEO_SITE = "https://open-meteo.com/";

const ICONS = {
  sun: { Icon: Sun, color: "#facc15", label: "Sunny" },
  cloud: { Icon: Cloud, color: "#9ca3af", label: "Cloudy" },
  rain: { Icon: CloudRain, color: "#60a5fa", label: "Rain" },
};

export interface WeatherCardProps {
  weather: WeatherState;
  placeName: string | null;
  isLocationDenied: boolean;
  onAllowLocation: () => void;
}

export function WeatherCard({ weather, placeName, isLocationDenied, onAllowLocation }: WeatherCardProps) {
  const openAttribution = () =>
    void platform()
      .openExternal(OPEN_METEO_SITE)
      .catch((error: unknown) => console.error("Failed to open the link:", error));
  return (
    <Card aria-label="Weather" className="flex flex-col">
      {placeName === null ? <Skeleton className="mb-4 h-7 w-32" /> : <h3 className="mb-4 truncate text-lg font-semibold">{placeName}</h3>}
      <div className="flex flex-1 flex-col justify-center">
        {weather.kind === "unknown" && (
          <div className="flex flex-col gap-2">
            <Skeleton className="h-10 w-24" />
            <Skeleton className="h-4 w-32" />
            <Skeleton className="h-4 w-20" />
          </div>
        )}
        {weather.kind === "error" && (
          <div className="flex flex-col items-start gap-3">
            <p className="text-sm text-gray-400">{weather.message}</p>
            {isLocationDenied && (
              <button type="button" onClick={onAllowLocation} className="rounded-lg bg-teal-500 px-3 py-1.5 text-sm font-semibold text-gray-900 hover:bg-teal-400">
                Allow Location
              </button>
            )}
          </div>
        )}
        {weather.kind === "known" && <Conditions weather={weather} />}
      </div>
      {weather.kind === "known" && (
        <button type="button" onClick={openAttribution} className="mt-3 self-start text-[11px] text-gray-500 underline hover:text-gray-300">
          Weather data by Open-Meteo.com
        </button>
      )}
    </Card>
  );
}

function Conditions({ weather }: { weather: Extract<WeatherState, { kind: "known" }> }) {
  const { Icon, color, label } = ICONS[weatherIconKind(weather.current.weather_code)];
  return (
    <div className="flex items-center justify-between gap-4">
      <div className="flex items-center gap-3">
        <Icon className="h-12 w-12" style={{ color }} aria-label={label} role="img" />
        <span className="text-4xl font-bold">{whole(weather.current.temperature_2m)}°C</span>
      </div>
      <div className="flex flex-col items-center text-gray-300">
        <Wind className="h-6 w-6" aria-hidden="true" />
        <span className="text-sm">{whole(weather.current.wind_speed_10m)} km/h</span>
      </div>
    </div>
  );
}
