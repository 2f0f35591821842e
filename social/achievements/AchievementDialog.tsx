import { Trophy } from "lucide-react";
import { Modal } from "../../core/ui/Modal";
import type { AchievementDefinition } from "./achievementDefinitions";
import { longUnlockMoment } from "./achievementDates";

export interface ShownAchievement extends AchievementDefinition {
  // The unlock moment as stored.
  date: string;
}

interface AchievementDialogProps {
  achievement: ShownAchievement | null;
  onClose: () => void;
}

export function AchievementDialog({ achievement, onClose }: AchievementDialogProps) {
  return (
    <Modal isOpen={achievement !== null} onClose={onClose} title="Achievement Unlocked">
      {achievement && (
        <div className="flex flex-col items-center gap-4 py-2 text-center">
          <div
            data-badge-glow
            className="flex h-32 w-32 items-center justify-center rounded-full bg-linear-to-br from-yellow-300 to-orange-500 shadow-[0_0_20px_rgba(252,211,77,0.4),0_0_30px_rgba(249,115,22,0.2)] motion-safe:animate-badge-glow"
          >
            <Trophy aria-hidden="true" className="h-16 w-16 text-yellow-50" />
          </div>
          <h3 className="text-2xl font-bold text-yellow-300">{achievement.name}</h3>
          <p className="text-gray-300">{achievement.description}</p>
          <div className="w-full rounded-xl border border-gray-700 bg-gray-800/70 px-4 py-3">
            <p className="text-xs uppercase tracking-wide text-gray-400">Achieved on</p>
            <p className="mt-1 font-semibold">{longUnlockMoment(achievement.date)}</p>
          </div>
        </div>
      )}
    </Modal>
  );
}
