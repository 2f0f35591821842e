import { useCallback, useEffect, useRef, useState } from "react";
import { platform } from "../core/platform";
import { defaultRecord } from "../core/records/schema";
import { useRecordValue } from "../core/store/rootRecords";
import type { WeatherState } from "../core/weather/weatherState";
import { FALLBACK_PLACE, fetchPlaceName, fetchWeather } from "./weather";

export interface WeatherView {
  weather: WeatherState;
  placeName: string | null;
  isLocationDenied: boolean;
  retry: () => void;
}

type GeolocationLike = Pick<Geolocation, "getCurrentPosition">;

// Once per showing (and when the location preference changes); no toasts, errors stay in the card.
// Read when asked, not at import: the service may appear or vanish between showings.
const deviceGeolocation = (): GeolocationLike | undefined => (typeof navigator === "undefined" ? undefined : navigator.geolocation);

export function useWeather(isLocationEnabled: boolean, geolocation: () => GeolocationLike | undefined = deviceGeolocation): WeatherView {
  const endpoints = useRecordValue("serviceEndpoints");
  const [weather, setWeather] = useState<WeatherState>({ kind: "unknown" });
  const [placeName, setPlaceName] = useState<string | null>(null);
  const [isLocationDenied, setLocationDenied] = useState(false);
  // Replies for an earlier request, or after the view has gone, are dropped.
  const generation = useRef(0);
  const latestEndpoints = useRef(endpoints);
  latestEndpoints.current = endpoints;

  const locate = useCallback(() => {
    const mine = ++generation.current;
    const isCurrent = () => mine === generation.current;
    const service = geolocation();
    if (!service) {
      setLocationDenied(true);
      setWeather({ kind: "error", message: "Geolocation not supported." });
      setPlaceName("unknown location");
      return;
    }
    service.getCurrentPosition(
      ({ coords }) => {
        if (!isCurrent()) return;
        setLocationDenied(false);
        const defaults = defaultRecord("serviceEndpoints");
        const hosts = latestEndpoints.current;
        const http = platform().http.bind(platform());
        void fetchWeather(http, hosts.openMeteo || defaults.openMeteo, coords.latitude, coords.longitude).then((next) => {
          if (isCurrent()) setWeather(next);
        });
        void fetchPlaceName(http, hosts.bigDataCloud || defaults.bigDataCloud, coords.latitude, coords.longitude).then((name) => {
          if (isCurrent()) setPlaceName(name);
        });
      },
      (error) => {
        if (!isCurrent()) return;
        console.warn("Failed to get the location:", error.message);
        setLocationDenied(true);
        setWeather({ kind: "error", message: "Location access denied or unavailable." });
        setPlaceName(FALLBACK_PLACE);
      },
      { enableHighAccuracy: false, timeout: 10_000, maximumAge: 0 },
    );
  }, [geolocation]);

  useEffect(() => {
    if (!isLocationEnabled) {
      generation.current += 1;
      setLocationDenied(false);
      setWeather({ kind: "error", message: "Location access disabled in Settings." });
      setPlaceName(FALLBACK_PLACE);
    } else {
      setWeather({ kind: "unknown" });
      setPlaceName(null);
      locate();
    }
    return () => void (generation.current += 1);
  }, [isLocationEnabled, locate]);

  return { weather, placeName, isLocationDenied, retry: locate };
}
