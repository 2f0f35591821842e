import type { ReactNode } from "react";
import type { FriendCard } from "../../core/records/friends";
import { todayKey } from "../../core/store/dates";
import { unescapeHtml } from "../../core/store/escapeHtml";
import { Modal } from "../../core/ui/Modal";
import { bmiInfo } from "../../nutrition/metrics/bodyMetrics";
import { calorieDayLabel, calorieFigures, kilograms } from "./friendFigures";
import { FriendPicture } from "./FriendPicture";

function FigureBox({ label, children, color, className = "" }: { label: string; children: ReactNode; color?: string; className?: string }) {
  return (
    <div className={`min-w-0 rounded-xl bg-gray-800/70 p-4 text-center ${className}`}>
      <dt className="text-sm text-gray-400">{label}</dt>
      <dd className="mt-1 text-xl font-bold" style={color ? { color } : undefined}>
        {children}
      </dd>
    </div>
  );
}

// Kept open by the view while `card` is set; the card is drawn as it was when opened.
export function FriendProfileDialog({ card, onClose }: { card: FriendCard | null; onClose: () => void }) {
  if (card === null) return null;
  const name = unescapeHtml(card.profile.name);
  const bmi = bmiInfo(card.profile);
  const calories = calorieFigures(card);
  const updated = new Date(card.exportedAt);
  return (
    <Modal isOpen onClose={onClose} title={`${name}'s Profile`} size="lg">
      <div className="flex flex-col items-center gap-5">
        <FriendPicture picture={card.profile.profilePicture} size="full" className="h-28 w-28 border-4 border-gray-600" iconClassName="h-14 w-14" />
        <dl className="grid w-full grid-cols-2 gap-3">
          <FigureBox label="Current Weight">{kilograms(card.profile.weight)}</FigureBox>
          <FigureBox label="Goal Weight">{kilograms(card.profile.goalWeight)}</FigureBox>
          <FigureBox label="BMI" color={bmi.color}>
            {bmi.category === "N/A" ? "N/A" : bmi.bmi.toFixed(1)}
          </FigureBox>
          <FigureBox label="BMI Category" color={bmi.color}>
            {bmi.category}
          </FigureBox>
          <FigureBox label={`Calories Consumed (${calorieDayLabel(card, todayKey())})`} className="col-span-2">
            {calories.consumed} / {calories.goal} kcal
          </FigureBox>
        </dl>
        <p className="text-sm text-gray-400">Last updated: {Number.isNaN(updated.getTime()) ? "unknown" : updated.toLocaleString()}</p>
      </div>
    </Modal>
  );
}
