import { macroArcs, RING_CIRCUMFERENCE, RING_RADIUS } from "./macroRing";

interface MacroRingProps {
  protein: number;
  carbs: number;
  fat: number;
}

const LEGEND = [
  { key: "protein", label: "P", color: "#38BDF8" },
  { key: "carbs", label: "C", color: "#FB923C" },
  { key: "fat", label: "F", color: "#C084FC" },
] as const;

// Energy shares of protein, carbs and fat as arcs from the top, clockwise.
export function MacroRing(props: MacroRingProps) {
  const arcs = macroArcs(props);
  if (!arcs) return <p className="py-8 text-center text-gray-400">No macro data</p>;
  return (
    <div className="flex flex-col items-center gap-3">
      <svg viewBox="0 0 100 100" className="h-40 w-40" role="img" aria-label="Energy from protein, carbs and fat">
        {arcs
          .filter((arc) => arc.length > 0)
          .map((arc) => (
            <circle
              key={arc.key}
              data-macro={arc.key}
              cx="50"
              cy="50"
              r={RING_RADIUS}
              fill="none"
              stroke={arc.color}
              strokeWidth="12"
              strokeLinecap="round"
              strokeDasharray={`${arc.length} ${RING_CIRCUMFERENCE}`}
              strokeDashoffset={-arc.offset}
              transform="rotate(-90 50 50)"
            />
          ))}
      </svg>
      <ul className="flex gap-4 text-sm">
        {LEGEND.map((item) => (
          <li key={item.key} className="flex items-center gap-1.5">
            <span aria-hidden="true" className="h-2.5 w-2.5 rounded-full" style={{ backgroundColor: item.color }} />
            {item.label}: {props[item.key]}g
          </li>
        ))}
      </ul>
    </div>
  );
}
