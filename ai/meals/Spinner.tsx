export function Spinner({ className = "h-5 w-5" }: { className?: string }) {
  return (
    <span
      aria-hidden="true"
      data-testid="spinner"
      className={`inline-block animate-spin rounded-full border-2 border-current border-t-transparent ${className}`}
    />
  );
}

// A spinner with the line saying what the AI is doing.
export function BusyLine({ text }: { text: string }) {
  return (
    <p role="status" className="flex items-center gap-2 text-teal-300">
      <Spinner />
      {text}
    </p>
  );
}
