import { Play } from "lucide-react";
import { showOutcome } from "../../core/notifications/outcome";
import type { WorkoutPlan } from "../../core/records/workouts";
import { unescapeHtml } from "../../core/store/escapeHtml";
import { Modal } from "../../core/ui/Modal";
import { startPlan } from "./planOperations";
import { PlanSchedule } from "./PlanSchedule";
import { tealButtonClass } from "./planStyles";

export interface PlanDetailDialogProps {
  // Shown while a plan is given.
  plan: WorkoutPlan | null;
  onClose: () => void;
}

export function PlanDetailDialog({ plan, onClose }: PlanDetailDialogProps) {
  const start = () => {
    if (!plan) return;
    showOutcome(startPlan(plan));
    onClose();
  };
  return (
    <Modal isOpen={plan !== null} onClose={onClose} title={plan ? unescapeHtml(plan.name) : ""} size="lg">
      {plan && (
        <div className="flex flex-col gap-4">
          <PlanSchedule schedule={plan.schedule} />
          <button type="button" onClick={start} className={`${tealButtonClass} w-full`}>
            <Play className="h-4 w-4" aria-hidden="true" />
            Start This Plan
          </button>
        </div>
      )}
    </Modal>
  );
}
