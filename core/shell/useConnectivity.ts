import { useEffect } from "react";
import { showToast } from "../notifications/messages";

export function useConnectivity(setOnline: (isOnline: boolean) => void): void {
  useEffect(() => {
    const onOnline = () => {
      setOnline(true);
      showToast("You are back online!", "success");
    };
    const onOffline = () => setOnline(false);
    window.addEventListener("online", onOnline);
    window.addEventListener("offline", onOffline);
    return () => {
      window.removeEventListener("online", onOnline);
      window.removeEventListener("offline", onOffline);
    };
  }, [setOnline]);
}
