import type { ReactNode } from "react";
import { LoaderCircle } from "lucide-react";

export interface BusyButtonProps {
  onClick: () => void;
  isBusy: boolean;
  // Another piece of work of the section is running.
  disabled: boolean;
  className: string;
  children: ReactNode;
  icon?: ReactNode;
}

// A button that shows a spinner while its work runs (a large backup takes a moment).
export function BusyButton({ onClick, isBusy, disabled, className, children, icon }: BusyButtonProps) {
  return (
    <button
      type="button"
      onClick={onClick}
      disabled={disabled || isBusy}
      aria-busy={isBusy}
      className={`inline-flex shrink-0 items-center justify-center gap-2 rounded-lg px-4 py-2 font-semibold transition-colors disabled:cursor-not-allowed disabled:opacity-60 ${className}`}
    >
      {isBusy ? <LoaderCircle aria-hidden="true" className="h-4 w-4 animate-spin" /> : icon}
      {children}
    </button>
  );
}
