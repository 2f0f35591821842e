import { useRef, type ChangeEvent, type ReactElement } from "react";
import { isPhotoTooLarge, readAsDataUrl } from "../photos/photoFile";
import { useIsMounted } from "./useIsMounted";

export const PHOTO_TOO_LARGE_MESSAGE = "Image size should be less than 4MB.";

type ShowToast = (message: string, type?: string) => void;

// A hidden image picker: `choose` opens it, an accepted file arrives as a data URL.
// A refused file leaves the caller's former photo alone.
export function usePhotoChooser(showToast: ShowToast, onPhoto: (dataUrl: string) => void): { choose: () => void; input: ReactElement } {
  const inputRef = useRef<HTMLInputElement>(null);
  const isMounted = useIsMounted();

  const onChange = async (event: ChangeEvent<HTMLInputElement>) => {
    const file = event.target.files?.[0];
    // Cleared so that choosing the same file again still reports a change.
    event.target.value = "";
    if (!file) return;
    if (isPhotoTooLarge(file)) {
      showToast(PHOTO_TOO_LARGE_MESSAGE, "error");
      return;
    }
    try {
      const dataUrl = await readAsDataUrl(file);
      if (isMounted()) onPhoto(dataUrl);
    } catch (error) {
      console.error("Failed to read the photo:", error);
      if (isMounted()) showToast("The photo could not be read.", "error");
    }
  };

  const input = <input ref={inputRef} type="file" accept="image/*" hidden aria-label="Choose a photo" onChange={onChange} />;
  return { choose: () => inputRef.current?.click(), input };
}
