import { ChevronLeft, ChevronRight, Sparkles } from "lucide-react";
import { Card } from "../../core/ui/Card";
import { iconButtonClass } from "./plannerStyles";

export interface WeekHeaderProps {
  title: string;
  onPrevious: () => void;
  onNext: () => void;
  onGenerate: () => void;
}

export function WeekHeader({ title, onPrevious, onNext, onGenerate }: WeekHeaderProps) {
  return (
    <Card className="flex items-center justify-between gap-3">
      <button type="button" aria-label="Previous week" onClick={onPrevious} className={iconButtonClass}>
        <ChevronLeft className="h-5 w-5" aria-hidden="true" />
      </button>
      <div className="flex min-w-0 flex-wrap items-center justify-center gap-x-4 gap-y-2">
        <h2 className="truncate text-xl font-semibold">{title}</h2>
        <button
          type="button"
          onClick={onGenerate}
          className="flex items-center gap-2 rounded-lg bg-purple-600 px-3 py-1.5 text-sm font-semibold text-white transition-colors hover:bg-purple-500"
        >
          <Sparkles className="h-4 w-4" aria-hidden="true" />
          Generate
        </button>
      </div>
      <button type="button" aria-label="Next week" onClick={onNext} className={iconButtonClass}>
        <ChevronRight className="h-5 w-5" aria-hidden="true" />
      </button>
    </Card>
  );
}
