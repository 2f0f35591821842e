import { LogoMark } from "../ui/LogoMark";
import { APP_VERSION } from "./appInfo";
import { BackgroundLayer } from "./Background";
import type { BackgroundPreferences } from "./backgroundStyle";

// Everything that moves here moves on its own layer (opacity, rotation), and the glow
// is painted once behind the mark: the first frames of the main layout are drawn meanwhile.
export function Splash({ preferences }: { preferences: Partial<BackgroundPreferences> | null | undefined }) {
  return (
    <div className="fixed inset-0 flex flex-col items-center justify-center text-gray-100">
      <BackgroundLayer viewKey="default" preferences={preferences} />
      <div className="relative h-24 w-24">
        <div aria-hidden="true" className="absolute -inset-8 rounded-full bg-[radial-gradient(circle_closest-side,rgba(45,212,191,0.3),transparent)]" />
        <LogoMark className="relative h-24 w-24 animate-pulse will-change-[opacity]" />
      </div>
      <div
        aria-hidden="true"
        className="mt-10 h-9 w-9 animate-spin rounded-full border-4 border-teal-400/25 border-t-teal-400 will-change-transform"
      />
      <p role="status" className="mt-5 text-lg font-medium text-gray-200">
        Loading Fenruda...
      </p>
      <p className="absolute bottom-4 text-xs text-gray-500">Version {APP_VERSION}</p>
    </div>
  );
}
