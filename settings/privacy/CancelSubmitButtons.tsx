// The Cancel and submit pair at the foot of the password forms.
export function CancelSubmitButtons({
  onCancel,
  isBusy,
  label,
  className = "",
}: {
  onCancel: () => void;
  isBusy: boolean;
  label: string;
  className?: string;
}) {
  return (
    <div className={`flex justify-end gap-3 ${className}`}>
      <button
        type="button"
        onClick={onCancel}
        className="rounded-lg bg-gray-700 px-4 py-2 font-medium text-gray-100 hover:bg-gray-600"
      >
        Cancel
      </button>
      <button
        type="submit"
        disabled={isBusy}
        aria-busy={isBusy}
        className="rounded-lg bg-teal-500 px-4 py-2 font-semibold text-gray-900 hover:bg-teal-400 disabled:cursor-wait disabled:opacity-60"
      >
        {label}
      </button>
    </div>
  );
}
