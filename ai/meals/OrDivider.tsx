export function OrDivider({ label }: { label: string }) {
  return (
    <div className="flex items-center gap-3 text-xs font-semibold text-gray-500">
      <span className="h-px flex-1 bg-gray-700" />
      {label}
      <span className="h-px flex-1 bg-gray-700" />
    </div>
  );
}
