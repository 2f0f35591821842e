import { Card } from "../../core/ui/Card";
import { BudgetRing } from "./BudgetRing";
import { budgetProgress } from "./budgetProgress";
import { formatEuros } from "./money";

export interface MonthlyProgressCardProps {
  monthTotal: number;
  monthly: number;
  className?: string;
}

export function MonthlyProgressCard({ monthTotal, monthly, className = "" }: MonthlyProgressCardProps) {
  const progress = budgetProgress(monthTotal, monthly);
  const difference = formatEuros(progress.difference);
  return (
    <Card className={`flex flex-col items-center ${className}`}>
      <h3 className="mb-4 self-start text-lg font-semibold">Monthly Budget Progress</h3>
      <BudgetRing share={progress.ringShare} isAboveBudget={progress.isAboveBudget}>
        <span aria-label="Spent this month" className={`text-2xl font-bold ${progress.isAboveBudget ? "text-red-400" : ""}`}>
          {formatEuros(monthTotal)}
        </span>
        <span className="text-sm text-gray-400">of {formatEuros(monthly)}</span>
      </BudgetRing>
      <p className={`mt-4 text-center text-sm ${progress.isOverspent ? "text-red-400" : "text-gray-300"}`}>
        {progress.isOverspent ? `You are ${difference} over budget.` : `You have ${difference} left this month.`}
      </p>
    </Card>
  );
}
