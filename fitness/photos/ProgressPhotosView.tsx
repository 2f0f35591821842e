import { useState } from "react";
import { Plus } from "lucide-react";
import { useApiKeyStatus } from "../../ai/keys/apiKeyStore";
import { showOutcome } from "../../core/notifications/outcome";
import { usePictureUrl } from "../../core/pictures";
import type { ProgressPhoto } from "../../core/records/body";
import type { ViewProps } from "../../core/shell/viewProps";
import { viewTitle } from "../../core/shell/viewTitle";
import { useRecordValue } from "../../core/store/rootRecords";
import { Card } from "../../core/ui/Card";
import { Modal } from "../../core/ui/Modal";
import { usePictureChooser } from "../../nutrition/profilePages/usePictureChooser";
import { PhotoAnalysisDialog } from "./PhotoAnalysisDialog";
import { addProgressPhoto, deleteProgressPhoto } from "./photoOperations";
import { PhotoTile } from "./PhotoTile";
import { photoDateText, photosNewestFirst } from "./progressPhotos";

export function ProgressPhotosView({ viewKey }: ViewProps) {
  const photos = useRecordValue("progressPhotos");
  const aiSettings = useRecordValue("aiSettings");
  const { isCurrentKeySet } = useApiKeyStatus();
  const canAnalyze = aiSettings.isProgressAnalysisEnabled === true && isCurrentKeySet;
  const [viewing, setViewing] = useState<ProgressPhoto | null>(null);
  const [analysing, setAnalysing] = useState<ProgressPhoto | null>(null);
  // No size limit: the photo is kept outside the record.
  const chooser = usePictureChooser({ label: "Choose a progress photo", onStored: (picture) => showOutcome(addProgressPhoto(picture)) });

  return (
    <section aria-label={viewTitle(viewKey)} data-view={viewKey} className="flex flex-col gap-6">
      <div className="flex items-center justify-between gap-4">
        <h2 className="text-2xl font-bold">Progress Photos</h2>
        <button
          type="button"
          onClick={chooser.choose}
          disabled={chooser.isStoring}
          className="flex items-center gap-2 rounded-lg bg-teal-500 px-4 py-2 font-semibold text-white transition-colors hover:bg-teal-400 disabled:opacity-50"
        >
          <Plus aria-hidden="true" className="h-5 w-5" />
          Add Photo
        </button>
        {chooser.input}
      </div>
      <Card>
        {photos.length === 0 ? (
          <p className="py-8 text-center text-gray-400">No progress photos added yet.</p>
        ) : (
          <ul aria-label="Progress photos" className="grid grid-cols-2 gap-4 sm:grid-cols-3 lg:grid-cols-4">
            {photosNewestFirst(photos).map((photo) => (
              <PhotoTile
                key={photo.id}
                photo={photo}
                canAnalyze={canAnalyze}
                onOpen={() => setViewing(photo)}
                onAnalyze={() => setAnalysing(photo)}
                onDelete={() => showOutcome(deleteProgressPhoto(photo.id))}
              />
            ))}
          </ul>
        )}
      </Card>
      <PhotoViewer photo={viewing} onClose={() => setViewing(null)} />
      <PhotoAnalysisDialog photo={analysing} onClose={() => setAnalysing(null)} />
    </section>
  );
}

function PhotoViewer({ photo, onClose }: { photo: ProgressPhoto | null; onClose: () => void }) {
  const full = usePictureUrl(photo?.url, "full");
  return (
    <Modal isOpen={photo !== null} onClose={onClose} title={`Progress Photo: ${photo === null ? "" : photoDateText(photo.date)}`} size="3xl">
      {full !== undefined && <img src={full} alt="Progress photo" className="mx-auto max-h-[75vh] w-auto rounded-xl object-contain" />}
    </Modal>
  );
}
