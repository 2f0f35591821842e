import { UserRound } from "lucide-react";
import { usePictureUrl, type PictureSize } from "../../core/pictures";

interface FriendPictureProps {
  picture: string | null;
  size: PictureSize;
  // Tailwind size and border classes of the circle.
  className: string;
  iconClassName: string;
}

// The friend's picture in a circle, or a grey circle with a person in it.
export function FriendPicture({ picture, size, className, iconClassName }: FriendPictureProps) {
  const shown = usePictureUrl(picture, size);
  if (shown !== undefined) return <img src={shown} alt="" draggable={false} className={`shrink-0 rounded-full object-cover ${className}`} />;
  return (
    <span aria-hidden="true" className={`flex shrink-0 items-center justify-center rounded-full bg-gray-700 text-gray-400 ${className}`}>
      <UserRound className={iconClassName} />
    </span>
  );
}
