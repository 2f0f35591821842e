import { useState } from "react";
import { Refrigerator } from "lucide-react";
import type { AiSettings } from "../../core/records/ai";
import { showToast } from "../../core/notifications/messages";
import { Modal } from "../../core/ui/Modal";
import { useAiGenerationClient, useErrorToast } from "../client/useAiGenerationClient";
import { renderSimpleMarkdown } from "../markdown/simpleMarkdown";
import { primaryButtonClass, secondaryButtonClass } from "./dialogStyles";
import { PANTRY_RECIPES_INSTRUCTION, PANTRY_SCAN_INSTRUCTION, PANTRY_SCAN_PROMPT, pantryRecipesPrompt } from "./estimatePrompts";
import { BusyLine } from "./Spinner";
import { usePhotoChooser } from "../photos/usePhotoChooser";

export interface PantryScannerDialogProps {
  isOpen: boolean;
  onClose: () => void;
  // The clients read the provider themselves; accepted for the callers' uniform wiring.
  aiSettings?: AiSettings;
}

export function PantryScannerDialog({ isOpen, onClose }: PantryScannerDialogProps) {
  return (
    <Modal isOpen={isOpen} onClose={onClose} title="AI Pantry Scanner" size="lg">
      <PantrySteps />
    </Modal>
  );
}

type Step = "upload" | "ingredients" | "ideas";

const IDEAS_HEADING_CLASS = "mt-3 mb-1 text-base font-semibold text-teal-300";

// Mounted only while the dialog is open: closing returns to the upload step and drops
// photo, ingredient list and ideas.
function PantrySteps() {
  const scanner = useAiGenerationClient(PANTRY_SCAN_INSTRUCTION);
  const chef = useAiGenerationClient(PANTRY_RECIPES_INSTRUCTION);
  useErrorToast(scanner);
  useErrorToast(chef);
  const [step, setStep] = useState<Step>("upload");
  const [photo, setPhoto] = useState<string | null>(null);
  // Kept across "Try Again" until a new scan answers.
  const [ingredients, setIngredients] = useState("");
  const [ideas, setIdeas] = useState("");
  const hasIngredients = ingredients.trim() !== "";

  const scan = async (dataUrl: string) => {
    setPhoto(dataUrl);
    setStep("ingredients");
    const reply = await scanner.generateContent(PANTRY_SCAN_PROMPT, dataUrl);
    if (reply !== null) setIngredients(reply);
  };
  const { choose, input } = usePhotoChooser((dataUrl) => void scan(dataUrl));

  const findRecipes = async () => {
    if (!hasIngredients) {
      showToast("No ingredients identified to search for recipes.", "error");
      return;
    }
    setStep("ideas");
    const reply = await chef.generateContent(pantryRecipesPrompt(ingredients));
    setIdeas(reply ?? "");
  };

  const tryAgain = () => {
    setPhoto(null);
    setStep("upload");
  };

  if (step === "upload") {
    return (
      <div className="flex flex-col items-center gap-4 py-4 text-center">
        {input}
        <Refrigerator className="h-16 w-16 text-teal-300" />
        <h3 className="text-xl font-semibold">Scan Your Pantry or Fridge</h3>
        <p className="text-sm text-gray-400">
          Upload a photo of your available ingredients, and our AI will identify them and suggest recipes you can make.
        </p>
        <button type="button" onClick={choose} className={primaryButtonClass}>
          Upload Photo
        </button>
      </div>
    );
  }

  if (step === "ingredients") {
    return (
      <div className="flex flex-col gap-4">
        {photo && <img src={photo} alt="Pantry" className="mx-auto max-h-48 rounded-lg object-contain" />}
        <h3 className="font-semibold">Identified Ingredients:</h3>
        {scanner.isLoading ? (
          <BusyLine text="Scanning..." />
        ) : hasIngredients ? (
          <p className="rounded-lg bg-gray-800/60 p-3 text-gray-200">{ingredients}</p>
        ) : (
          <p className="text-sm text-gray-400">No ingredients identified. Try a clearer photo.</p>
        )}
        <div className="flex gap-3">
          {/* One scan at a time: a late reply to an earlier photo must not replace a newer list. */}
          <button type="button" onClick={tryAgain} disabled={scanner.isLoading} className={secondaryButtonClass}>
            Try Again
          </button>
          <button
            type="button"
            onClick={() => void findRecipes()}
            disabled={scanner.isLoading || chef.isLoading || !hasIngredients}
            className={primaryButtonClass}
          >
            Find Recipes
          </button>
        </div>
      </div>
    );
  }

  return (
    <div className="flex flex-col gap-4">
      <h3 className="font-semibold">Recipe Suggestions:</h3>
      {chef.isLoading ? (
        <BusyLine text="Generating ideas..." />
      ) : (
        <div
          data-testid="recipe-ideas"
          className="max-h-80 overflow-y-auto rounded-lg bg-gray-800/60 p-3 text-sm text-gray-200"
          // Escaped before any markup is added.
          dangerouslySetInnerHTML={{ __html: renderSimpleMarkdown(ideas, { headingClass: IDEAS_HEADING_CLASS }) }}
        />
      )}
      <button type="button" onClick={() => setStep("ingredients")} className={secondaryButtonClass}>
        Back to Ingredients
      </button>
    </div>
  );
}
