import type { LucideIcon } from "lucide-react";
import type { CSSProperties, ReactNode } from "react";
import { capitalise } from "../../core/util/capitalise";

// A stored figure as shown: not set (or unreadable) is a dash, never "NaN" or a made-up 0.
export function shownFigure(value: number | undefined, notSet = "—"): string {
  return value === undefined || !Number.isFinite(value) ? notSet : String(value);
}

// A stored choice as shown, capitalised; not set is a dash.
export const shownChoice = (value: string | undefined) => (value ? capitalise(value) : "—");

interface TileProps {
  label: string;
  value: ReactNode;
  unit?: string;
  style?: CSSProperties;
}

export function Tile({ label, value, unit, style }: TileProps) {
  return (
    <div className="rounded-xl bg-gray-800/60 p-3 text-center">
      <p className="text-xs uppercase tracking-wide text-gray-400">{label}</p>
      <p className="mt-1 text-xl font-bold" style={style} data-tile={label}>
        {value}
      </p>
      {unit !== undefined && <p className="text-xs text-gray-500">{unit}</p>}
    </div>
  );
}

interface IconButtonProps {
  icon: LucideIcon;
  // Also the tooltip.
  label: string;
  onClick: () => void;
  disabled?: boolean;
  tone?: "plain" | "confirm";
}

export function IconButton({ icon: Icon, label, onClick, disabled, tone = "plain" }: IconButtonProps) {
  const colours = tone === "confirm" ? "bg-teal-500 text-white hover:bg-teal-400" : "bg-gray-700/70 text-gray-200 hover:bg-gray-600";
  return (
    <button
      type="button"
      aria-label={label}
      title={label}
      onClick={onClick}
      disabled={disabled}
      className={`rounded-full p-2 transition-colors disabled:cursor-not-allowed disabled:opacity-40 ${colours}`}
    >
      <Icon aria-hidden="true" className="h-4 w-4" />
    </button>
  );
}

export function CardHeader({ title, children }: { title: string; children?: ReactNode }) {
  return (
    <div className="mb-4 flex items-center justify-between gap-3">
      <h3 className="text-lg font-semibold">{title}</h3>
      {children !== undefined && <div className="flex shrink-0 gap-2">{children}</div>}
    </div>
  );
}

const CHIP_TONES = {
  teal: "bg-teal-500/20 text-teal-300",
  red: "bg-red-500/20 text-red-300",
  yellow: "bg-yellow-500/20 text-yellow-300",
} as const;

interface ChipListProps {
  heading: string;
  items: readonly string[];
  tone: keyof typeof CHIP_TONES;
}

export function ChipList({ heading, items, tone }: ChipListProps) {
  return (
    <div>
      <h4 className="mb-2 font-semibold text-gray-300">{heading}</h4>
      {items.length === 0 ? (
        <p className="text-sm text-gray-500">None specified.</p>
      ) : (
        <ul aria-label={heading} className="flex flex-wrap gap-2">
          {items.map((item) => (
            <li key={item} className={`rounded-full px-3 py-1 text-sm ${CHIP_TONES[tone]}`}>
              {item}
            </li>
          ))}
        </ul>
      )}
    </div>
  );
}
