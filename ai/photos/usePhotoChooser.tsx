import { useRef, type ChangeEvent, type ReactElement } from "react";
import { showToast } from "../../core/notifications/messages";
import { useMounted } from "../../core/ui/useMounted";
import { isPhotoTooLarge, readAsDataUrl } from "./photoFile";

export interface PhotoChooserTexts {
  // The error toast for a file over the size limit.
  tooLarge: string;
  // The hidden file input's accessible name.
  label: string;
}

const MEAL_PHOTO_TEXTS: PhotoChooserTexts = { tooLarge: "Image size should be less than 4MB.", label: "Choose a photo" };

// A hidden image picker: `choose` opens it, an accepted file arrives as a data URL.
// A refused file leaves the caller's former photo alone.
export function usePhotoChooser(onPhoto: (dataUrl: string) => void, texts: PhotoChooserTexts = MEAL_PHOTO_TEXTS): { choose: () => void; input: ReactElement } {
  const inputRef = useRef<HTMLInputElement>(null);
  const mounted = useMounted();

  const onChange = async (event: ChangeEvent<HTMLInputElement>) => {
    const file = event.target.files?.[0];
    // Cleared so that choosing the same file again still reports a change.
    event.target.value = "";
    if (!file) return;
    if (isPhotoTooLarge(file)) {
      showToast(texts.tooLarge, "error");
      return;
    }
    try {
      const dataUrl = await readAsDataUrl(file);
      if (mounted.current) onPhoto(dataUrl);
    } catch (error) {
      console.error("Failed to read the photo:", error);
      if (mounted.current) showToast("The photo could not be read.", "error");
    }
  };

  const input = <input ref={inputRef} type="file" accept="image/*" hidden aria-label={texts.label} onChange={onChange} />;
  return { choose: () => inputRef.current?.click(), input };
}
