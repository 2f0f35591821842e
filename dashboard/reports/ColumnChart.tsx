import type { ReactNode } from "react";
import { TRACK } from "./chartColours";
import { finiteOr } from "./chartScales";

export interface ColumnSegment {
  key: string;
  colour: string;
  // Of the column's height, 0..1; segments stack from the bottom in the order given.
  fraction: number;
}

export interface Column {
  key: string;
  label: string;
  hover: string;
  segments: readonly ColumnSegment[];
}

export interface ColumnChartProps {
  columns: readonly Column[];
  label: string;
  // Tailwind height of the plot, e.g. "h-40".
  heightClass: string;
  // Heights follow a change over 0.5 s.
  isAnimated?: boolean;
  // A line across all columns at this fraction of the height, captioned on its right.
  line?: { fraction: number; caption: string; colour: string };
}

// Of each column's width, what the bar takes.
const BAR_SHARE = 0.6;

const clamp = (fraction: number) => Math.min(1, Math.max(0, finiteOr(fraction, 0)));

// Columns of stacked bars. The SVG is stretched to the card (one unit per column across,
// 100 up), so a bar's height is its share of the column; the labels are page text under
// it, so they keep their size whatever the card's width. Each bar is drawn at the full
// height and scaled from the bottom, so a change of height eases the same in every engine.
export function ColumnChart({ columns, label, heightClass, isAnimated = false, line }: ColumnChartProps) {
  const count = Math.max(1, columns.length);
  const lineFraction = line ? clamp(line.fraction) : 0;
  const captionSpace: ReactNode = line ? (
    <div className={`relative w-8 shrink-0 ${heightClass}`}>
      {lineFraction > 0 && (
        <span className="absolute left-1 translate-y-1/2 text-[10px] leading-none" style={{ bottom: `${lineFraction * 100}%`, color: line.colour }}>
          {line.caption}
        </span>
      )}
    </div>
  ) : null;
  return (
    <div className="flex">
      <div className="min-w-0 flex-1">
        <div className={`relative ${heightClass}`}>
          <svg viewBox={`0 0 ${count} 100`} preserveAspectRatio="none" className="absolute inset-0 h-full w-full" role="img" aria-label={label}>
            {columns.map((column, index) => {
              const x = index + (1 - BAR_SHARE) / 2;
              let below = 0;
              return (
                <g key={column.key} data-column={index}>
                  <title>{column.hover}</title>
                  <rect x={x} y={0} width={BAR_SHARE} height={100} fill={TRACK} fillOpacity={0.35} />
                  {column.segments.map((segment) => {
                    const fraction = clamp(Math.min(segment.fraction, 1 - below));
                    const lift = below * 100;
                    below += fraction;
                    return (
                      <rect
                        key={segment.key}
                        data-segment={segment.key}
                        data-fraction={fraction}
                        x={x}
                        y={0}
                        width={BAR_SHARE}
                        height={100}
                        fill={segment.colour}
                        style={{
                          transformBox: "fill-box",
                          transformOrigin: "bottom",
                          transform: `translateY(${-lift}px) scaleY(${fraction})`,
                          transition: isAnimated ? "transform 0.5s ease" : undefined,
                        }}
                      />
                    );
                  })}
                </g>
              );
            })}
            {line && lineFraction > 0 && (
              <line
                data-line={lineFraction}
                x1={0}
                x2={count}
                y1={100 - lineFraction * 100}
                y2={100 - lineFraction * 100}
                stroke={line.colour}
                strokeWidth="1.5"
                strokeDasharray="4 3"
                vectorEffect="non-scaling-stroke"
              />
            )}
          </svg>
        </div>
        <div aria-hidden="true" className="mt-1 grid text-[10px] text-gray-400" style={{ gridTemplateColumns: `repeat(${count}, minmax(0, 1fr))` }}>
          {columns.map((column) => (
            <span key={column.key} className="flex justify-center overflow-visible whitespace-nowrap">
              {column.label}
            </span>
          ))}
        </div>
      </div>
      {captionSpace}
    </div>
  );
}
