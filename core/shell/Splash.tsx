import type { CSSProperties } from "react";
import { LogoMark } from "../ui/LogoMark";
import { APP_VERSION } from "./appInfo";

export function Splash({ background }: { background: CSSProperties }) {
  return (
    <div className="fixed inset-0 flex flex-col items-center justify-center text-gray-100" style={background}>
      <LogoMark className="h-24 w-24 animate-pulse drop-shadow-[0_0_24px_rgba(45,212,191,0.35)]" />
      <div
        aria-hidden="true"
        className="mt-10 h-9 w-9 animate-spin rounded-full border-4 border-teal-400/25 border-t-teal-400"
      />
      <p role="status" className="mt-5 text-lg font-medium text-gray-200">
        Loading Fenruda...
      </p>
      <p className="absolute bottom-4 text-xs text-gray-500">Version {APP_VERSION}</p>
    </div>
  );
}
