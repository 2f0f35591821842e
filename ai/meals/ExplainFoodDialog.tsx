import { useEffect, useRef, useState } from "react";
import type { AiSettings } from "../../core/records/ai";
import { Modal } from "../../core/ui/Modal";
import { useAiGenerationClient, useErrorToast } from "../client/useAiGenerationClient";
import { secondaryButtonClass } from "./dialogStyles";
import { explainInstruction, explainPrompt } from "./estimatePrompts";
import { BusyLine } from "./Spinner";

export interface ExplainFoodDialogProps {
  isOpen: boolean;
  onClose: () => void;
  mealName: string;
  // The client reads the provider itself; accepted for the callers' uniform wiring.
  aiSettings?: AiSettings;
}

export function ExplainFoodDialog({ isOpen, onClose, mealName }: ExplainFoodDialogProps) {
  return (
    <Modal isOpen={isOpen} onClose={onClose} title={`About ${mealName}`}>
      <Explanation key={mealName} mealName={mealName} onClose={onClose} />
    </Modal>
  );
}

// Mounted only while the dialog is open, so every opening asks afresh.
function Explanation({ mealName, onClose }: { mealName: string; onClose: () => void }) {
  const client = useAiGenerationClient(explainInstruction(mealName));
  useErrorToast(client);
  const [explanation, setExplanation] = useState<string | null>(null);
  const [hasFailed, setFailed] = useState(false);
  // Development mode runs mount effects twice; one question per opening.
  const asked = useRef(false);
  const { generateContent } = client;

  useEffect(() => {
    if (asked.current) return;
    asked.current = true;
    void generateContent(explainPrompt(mealName)).then((reply) => {
      if (reply === null) setFailed(true);
      else setExplanation(reply);
    });
  }, [generateContent, mealName]);

  return (
    <div className="flex flex-col gap-4">
      {explanation !== null ? (
        <p className="whitespace-pre-line text-gray-200">{explanation}</p>
      ) : hasFailed ? (
        <p className="text-red-400">Could not fetch explanation. Please check your AI settings or try again.</p>
      ) : (
        <BusyLine text="AI is thinking..." />
      )}
      <button type="button" onClick={onClose} className={secondaryButtonClass}>
        Close
      </button>
    </div>
  );
}
