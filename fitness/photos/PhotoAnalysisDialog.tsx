import { useEffect, useRef, useState } from "react";
import { Loader2 } from "lucide-react";
import { useAiGenerationClient, useErrorToast } from "../../ai/client/useAiGenerationClient";
import { showToast } from "../../core/notifications/messages";
import { pictureDataUrl, usePictureUrl } from "../../core/pictures";
import type { ProgressPhoto } from "../../core/records/body";
import { Modal } from "../../core/ui/Modal";
import { PHOTO_ANALYSIS_FAILED, PHOTO_ANALYSIS_INSTRUCTION, PHOTO_ANALYSIS_REQUEST } from "./photoAnalysis";

interface PhotoAnalysisDialogProps {
  // The photo to comment on; null while the dialog is closed.
  photo: ProgressPhoto | null;
  onClose: () => void;
}

export function PhotoAnalysisDialog({ photo, onClose }: PhotoAnalysisDialogProps) {
  return (
    <Modal isOpen={photo !== null} onClose={onClose} title="AI Progress Analysis" size="lg">
      {photo !== null && <PhotoAnalysis key={photo.id} photo={photo} />}
    </Modal>
  );
}

type Analysis = { state: "waiting" } | { state: "answered"; comment: string } | { state: "failed" };

// Mounted only while the dialog is open: closing drops the comment, opening again asks again.
function PhotoAnalysis({ photo }: { photo: ProgressPhoto }) {
  const client = useAiGenerationClient(PHOTO_ANALYSIS_INSTRUCTION);
  useErrorToast(client);
  const { generateContent } = client;
  const shown = usePictureUrl(photo.url, "full");
  const [analysis, setAnalysis] = useState<Analysis>({ state: "waiting" });
  // One request per opening, also when the effect runs twice in development.
  const asked = useRef(false);

  useEffect(() => {
    if (asked.current) return;
    asked.current = true;
    const ask = async () => {
      let image: string;
      try {
        image = await pictureDataUrl(photo.url);
      } catch (error) {
        showToast(error instanceof Error ? error.message : PHOTO_ANALYSIS_FAILED, "error");
        setAnalysis({ state: "failed" });
        return;
      }
      // Null after a failure, which the client has already told as a toast.
      const comment = await generateContent(PHOTO_ANALYSIS_REQUEST, image);
      setAnalysis(comment === null || comment.trim() === "" ? { state: "failed" } : { state: "answered", comment });
    };
    void ask();
  }, [generateContent, photo.url]);

  return (
    <div className="flex flex-col gap-4">
      {shown !== undefined && <img src={shown} alt="Progress photo" className="mx-auto max-h-80 rounded-xl object-contain" />}
      <div className="rounded-xl border border-purple-500/30 bg-purple-900/20 p-4">
        <h3 className="mb-2 font-semibold text-purple-300">AI Feedback</h3>
        {analysis.state === "waiting" && (
          <p className="flex items-center gap-2 text-gray-300">
            <Loader2 aria-hidden="true" className="h-5 w-5 animate-spin" />
            Analyzing...
          </p>
        )}
        {analysis.state === "answered" && <p className="whitespace-pre-wrap italic text-gray-100">&quot;{analysis.comment}&quot;</p>}
        {analysis.state === "failed" && <p className="text-red-400">{PHOTO_ANALYSIS_FAILED}</p>}
      </div>
    </div>
  );
}
