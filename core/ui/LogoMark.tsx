import { useId } from "react";

export interface LogoMarkProps {
  className?: string;
  // Decorative by default; give a title where the mark stands alone.
  title?: string;
}

// Fenruda's mark: a leaf whose vein becomes a rising pulse line, on a teal tile.
export function LogoMark({ className = "", title }: LogoMarkProps) {
  const gradientId = useId();
  return (
    <svg
      viewBox="0 0 64 64"
      className={className}
      role={title ? "img" : undefined}
      aria-label={title}
      aria-hidden={title ? undefined : true}
      xmlns="http://www.w3.org/2000/svg"
    >
      <defs>
        <linearGradient id={gradientId} x1="0" y1="0" x2="64" y2="64" gradientUnits="userSpaceOnUse">
          <stop offset="0" stopColor="#2dd4bf" />
          <stop offset="1" stopColor="#0e7490" />
        </linearGradient>
      </defs>
      <rect width="64" height="64" rx="16" fill={`url(#${gradientId})`} />
      <path d="M14 50C14 29 27 15 51 13C50 37 36 50 14 50Z" fill="#f0fdfa" />
      <path
        d="M17 47L26 38L30 42L36 30L40 34L47 19"
        fill="none"
        stroke="#0f766e"
        strokeWidth="3.5"
        strokeLinecap="round"
        strokeLinejoin="round"
      />
    </svg>
  );
}
