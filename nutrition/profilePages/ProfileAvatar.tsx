import { Camera, User } from "lucide-react";
import { showOutcome } from "../../core/notifications/outcome";
import { usePictureUrl } from "../../core/pictures";
import { setProfilePicture } from "./profileOperations";
import { usePictureChooser } from "./usePictureChooser";

// 2 MiB, measured on the file before encoding; exactly 2 MiB is still taken.
export const PROFILE_PICTURE_MAX_BYTES = 2 * 1024 * 1024;
export const PROFILE_PICTURE_TOO_LARGE = "Image size should be less than 2MB.";

// Stored as soon as it is chosen: there is no save button for the picture.
export function ProfileAvatar({ picture }: { picture: string | null | undefined }) {
  const shown = usePictureUrl(picture ?? undefined, "full");
  const chooser = usePictureChooser({
    label: "Choose a profile picture",
    maxBytes: PROFILE_PICTURE_MAX_BYTES,
    tooLargeMessage: PROFILE_PICTURE_TOO_LARGE,
    onStored: (stored) => showOutcome(setProfilePicture(stored)),
  });
  return (
    <>
      <button
        type="button"
        aria-label="Change profile picture"
        onClick={chooser.choose}
        disabled={chooser.isStoring}
        className="group relative h-32 w-32 overflow-hidden rounded-full border-4 border-teal-500/60 bg-gray-800 shadow-lg"
      >
        {shown ? (
          <img src={shown} alt="Profile picture" className="h-full w-full object-cover" />
        ) : (
          <User aria-hidden="true" className="mx-auto h-16 w-16 text-gray-400" />
        )}
        <span className="absolute inset-0 flex items-center justify-center bg-black/50 opacity-0 transition-opacity group-hover:opacity-100">
          <Camera aria-hidden="true" className="h-8 w-8 text-white" />
        </span>
      </button>
      {chooser.input}
    </>
  );
}
