import { useRef, useState, type ChangeEvent, type ReactElement } from "react";
import { showToast } from "../../core/notifications/messages";
import { storePictureFile } from "../../core/pictures";

export interface PictureChooserOptions {
  // The hidden file input's accessible name.
  label: string;
  // Larger files are refused with `tooLargeMessage`; no limit when absent.
  maxBytes?: number;
  tooLargeMessage?: string;
  // Receives the stored picture's reference; the caller writes it into its record.
  onStored: (picture: string) => void;
}

// A hidden image picker (the avatar and the progress photos): `choose` opens it. A chosen
// file is checked, then stored; a refused or unstorable one is told as an error toast and
// nothing reaches the record. Storing finishes even if the view was left meanwhile.
export function usePictureChooser({ label, maxBytes, tooLargeMessage, onStored }: PictureChooserOptions) {
  const inputRef = useRef<HTMLInputElement>(null);
  const [isStoring, setIsStoring] = useState(false);

  const store = async (file: File) => {
    try {
      const stored = await storePictureFile(file, { maxBytes, tooLargeMessage });
      if ("refusal" in stored) showToast(stored.refusal, "error");
      else onStored(stored.picture);
    } catch (error) {
      console.error("Failed to store the picture:", error);
      showToast(error instanceof Error ? error.message : "The picture could not be saved.", "error");
    }
  };

  const onChange = (event: ChangeEvent<HTMLInputElement>) => {
    const file = event.target.files?.[0];
    // Cleared so that choosing the same file again still reports a change.
    event.target.value = "";
    if (!file) return;
    setIsStoring(true);
    void store(file).finally(() => setIsStoring(false));
  };

  const input: ReactElement = <input ref={inputRef} type="file" accept="image/*" hidden aria-label={label} onChange={onChange} />;
  return { choose: () => inputRef.current?.click(), input, isStoring };
}
