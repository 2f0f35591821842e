import { useState } from "react";
import { Loader2, Sparkles } from "lucide-react";
import { useAiGenerationClient, useErrorToast } from "../../ai/client/useAiGenerationClient";
import { showToast } from "../../core/notifications/messages";
import { isRefused, showOutcome } from "../../core/notifications/outcome";
import { Modal } from "../../core/ui/Modal";
import { aiWorkoutInstruction, checkAiRequest } from "./aiWorkout";
import { usableWeight } from "./burnEstimate";
import { logAiWorkout } from "./workoutLogOperations";

export interface AiWorkoutDialogProps {
  isOpen: boolean;
  onClose: () => void;
  // The day the workout is logged for.
  day: string;
  // The view's duration field as typed.
  durationText: string;
  // The profile's, as stored.
  weight: unknown;
}

export function AiWorkoutDialog({ isOpen, onClose, ...steps }: AiWorkoutDialogProps) {
  return (
    <Modal isOpen={isOpen} onClose={onClose} title="Log Workout with AI">
      <AiWorkoutForm {...steps} onClose={onClose} />
    </Modal>
  );
}

// Mounted only while the dialog is open: closing drops the description, and a reply
// that arrives after closing is dropped by the client.
function AiWorkoutForm({ day, durationText, weight, onClose }: Omit<AiWorkoutDialogProps, "isOpen">) {
  const client = useAiGenerationClient(aiWorkoutInstruction(usableWeight(weight), durationText));
  useErrorToast(client);
  const [description, setDescription] = useState("");

  const log = async () => {
    const check = checkAiRequest(description, durationText);
    if (!check.ok) {
      showToast(check.message, "error");
      return;
    }
    const reply = await client.generateContent(description);
    // Null after a failure (already shown) or when the dialog closed meanwhile.
    if (reply === null) return;
    const outcome = logAiWorkout(day, reply, description, check.minutes);
    showOutcome(outcome);
    if (isRefused(outcome)) return;
    setDescription("");
    onClose();
  };

  return (
    <div className="flex flex-col gap-4">
      <p className="text-sm text-gray-300">
        Describe your workout session. The AI will generate a name and estimate the calories burned based on the duration of{" "}
        <strong className="text-gray-100">{durationText} minutes</strong>.
      </p>
      <textarea
        rows={4}
        aria-label="Workout description"
        placeholder="e.g., 'A 30 minute intense run on the treadmill followed by some stretching'"
        value={description}
        onChange={(event) => setDescription(event.target.value)}
        className="w-full rounded-lg border border-gray-600 bg-gray-800 px-3 py-2 text-gray-100 placeholder-gray-500 focus:border-purple-400 focus:outline-none"
      />
      <button
        type="button"
        onClick={() => void log()}
        disabled={client.isLoading}
        aria-busy={client.isLoading}
        className="flex w-full items-center justify-center gap-2 rounded-lg bg-purple-600 px-4 py-2 font-semibold text-white transition-colors hover:bg-purple-500 disabled:cursor-not-allowed disabled:opacity-60"
      >
        {client.isLoading ? <Loader2 aria-hidden="true" data-testid="spinner" className="h-4 w-4 animate-spin" /> : <Sparkles className="h-4 w-4" />}
        Log with AI
      </button>
    </div>
  );
}
