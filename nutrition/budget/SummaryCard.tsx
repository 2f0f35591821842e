import { Card } from "../../core/ui/Card";
import { formatEuros } from "./money";

export interface SummaryCardProps {
  weekAverage: number;
  monthAverage: number;
  weekTotal: number;
  className?: string;
}

function Figure({ amount, label, className = "" }: { amount: number; label: string; className?: string }) {
  return (
    <div className="flex flex-col items-center text-center">
      {/* The term comes first for screen readers; the figure is drawn above it. */}
      <dt className="order-2 text-sm text-gray-400">{label}</dt>
      <dd className={`order-1 text-2xl font-bold ${className}`}>{formatEuros(amount)}</dd>
    </div>
  );
}

export function SummaryCard({ weekAverage, monthAverage, weekTotal, className }: SummaryCardProps) {
  return (
    <Card className={className}>
      <h3 className="mb-4 text-lg font-semibold">Summary</h3>
      <dl className="flex flex-col gap-5">
        <Figure amount={weekAverage} label="Avg. Daily Spend (Week)" />
        <Figure amount={monthAverage} label="Avg. Daily Spend (Month)" />
        <Figure amount={weekTotal} label="Total This Week" className="text-purple-400" />
      </dl>
    </Card>
  );
}
