import { reportRanges, type ReportRangeKey } from "./reportRange";

export interface RangeChoiceProps {
  range: ReportRangeKey;
  onChange: (range: ReportRangeKey) => void;
}

export function RangeChoice({ range, onChange }: RangeChoiceProps) {
  return (
    <div role="group" aria-label="Report range" className="flex gap-1 rounded-xl bg-gray-800/70 p-1">
      {reportRanges.map(({ key, label }) => (
        <button
          key={key}
          type="button"
          aria-pressed={range === key}
          onClick={() => onChange(key)}
          className={`rounded-lg px-3 py-1.5 text-sm transition-colors ${range === key ? "bg-teal-500 text-white" : "text-gray-300 hover:bg-white/5"}`}
        >
          {label}
        </button>
      ))}
    </div>
  );
}
