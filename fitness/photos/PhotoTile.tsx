import { Sparkles, Trash2 } from "lucide-react";
import { usePictureUrl } from "../../core/pictures";
import type { ProgressPhoto } from "../../core/records/body";
import { photoDateText } from "./progressPhotos";

interface PhotoTileProps {
  photo: ProgressPhoto;
  canAnalyze: boolean;
  onOpen: () => void;
  onAnalyze: () => void;
  onDelete: () => void;
}

const roundButton = "pointer-events-auto rounded-full p-3 text-white shadow-lg transition-transform hover:scale-110";

// The image fills the tile; pointing at it (or tabbing into it) darkens it and shows its actions.
export function PhotoTile({ photo, canAnalyze, onOpen, onAnalyze, onDelete }: PhotoTileProps) {
  const thumbnail = usePictureUrl(photo.url, "thumbnail");
  const date = photoDateText(photo.date);
  return (
    <li className="group relative aspect-square overflow-hidden rounded-xl bg-gray-800">
      <button type="button" aria-label={`Open photo of ${date}`} onClick={onOpen} className="block h-full w-full">
        {thumbnail !== undefined && <img src={thumbnail} loading="lazy" decoding="async" alt={`Progress photo of ${date}`} className="h-full w-full object-cover" />}
        <span className="absolute inset-0 bg-black/0 transition-colors group-focus-within:bg-black/50 group-hover:bg-black/50" />
        <span className="absolute inset-x-0 bottom-0 bg-black/70 px-2 py-1 text-center text-sm text-gray-100 transition-opacity group-focus-within:opacity-0 group-hover:opacity-0">
          {date}
        </span>
      </button>
      {/* Only the round buttons take the pointer: a click anywhere else on the tile opens the photo. */}
      <div className="pointer-events-none absolute inset-0 flex items-center justify-center gap-3 opacity-0 transition-opacity group-focus-within:opacity-100 group-hover:opacity-100">
        {canAnalyze && (
          <button type="button" aria-label="Analyze with AI" title="Analyze with AI" onClick={onAnalyze} className={`${roundButton} bg-purple-600 hover:bg-purple-500`}>
            <Sparkles aria-hidden="true" className="h-5 w-5" />
          </button>
        )}
        <button type="button" aria-label="Delete Photo" title="Delete Photo" onClick={onDelete} className={`${roundButton} bg-red-600 hover:bg-red-500`}>
          <Trash2 aria-hidden="true" className="h-5 w-5" />
        </button>
      </div>
    </li>
  );
}
