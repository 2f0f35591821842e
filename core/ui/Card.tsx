import type { ComponentPropsWithoutRef } from "react";

export type CardProps = ComponentPropsWithoutRef<"div">;

// The standard panel of every view and settings section; callers add their own classes.
// min-w-0 and break-words keep a long word or figure inside the card, never widening the page.
export function Card({ className = "", children, ...rest }: CardProps) {
  return (
    <div
      {...rest}
      className={`min-w-0 break-words rounded-2xl border border-gray-700/50 bg-[#1f2937]/50 p-4 shadow-lg md:p-6 ${className}`}
    >
      {children}
    </div>
  );
}
