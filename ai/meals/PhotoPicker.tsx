import { Camera, X } from "lucide-react";
import { usePhotoChooser } from "../photos/usePhotoChooser";

export interface PhotoPickerProps {
  photo: string | null;
  onChange: (photo: string | null) => void;
}

// The chosen photo with a remove button, or a dashed upload button without one.
export function PhotoPicker({ photo, onChange }: PhotoPickerProps) {
  const { choose, input } = usePhotoChooser(onChange);
  return (
    <div>
      {input}
      {photo ? (
        <div className="relative mx-auto w-fit">
          <img src={photo} alt="Chosen meal" className="max-h-48 rounded-lg object-contain" />
          <button
            type="button"
            aria-label="Remove photo"
            onClick={() => onChange(null)}
            className="absolute top-1 right-1 rounded-full bg-black/60 p-1 text-white transition-colors hover:bg-red-500"
          >
            <X className="h-4 w-4" />
          </button>
        </div>
      ) : (
        <button
          type="button"
          onClick={choose}
          className="flex w-full flex-col items-center gap-2 rounded-lg border-2 border-dashed border-gray-600 p-6 text-gray-400 transition-colors hover:border-teal-400 hover:text-teal-300"
        >
          <Camera className="h-8 w-8" />
          Upload a Photo
        </button>
      )}
    </div>
  );
}
