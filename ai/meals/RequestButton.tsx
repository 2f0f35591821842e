import type { ReactNode } from "react";
import { Spinner } from "./Spinner";

export interface RequestButtonProps {
  isLoading: boolean;
  onClick: () => void;
  children: ReactNode;
}

// The button that asks the AI: disabled with a spinner while a request runs, so one
// dialog never has two requests out.
export function RequestButton({ isLoading, onClick, children }: RequestButtonProps) {
  return (
    <button
      type="button"
      onClick={onClick}
      disabled={isLoading}
      aria-busy={isLoading}
      className="flex w-full items-center justify-center gap-2 rounded-lg bg-teal-500 px-4 py-2 font-semibold text-gray-900 transition-colors hover:bg-teal-400 disabled:cursor-not-allowed disabled:opacity-60"
    >
      {isLoading && <Spinner className="h-4 w-4" />}
      {children}
    </button>
  );
}
