// The writers of the progress photos.
import { succeeded, type Outcome } from "../../core/notifications/outcome";
import { releaseUnusedPictures } from "../../core/pictures";
import { todayKey } from "../../core/store/dates";
import { rootRecord } from "../../core/store/rootRecords";
import { newPhotoId, photosWith, photosWithout } from "./progressPhotos";

// `picture` is the stored picture's reference. The photo is dated today, whatever day
// the date navigator shows.
export function addProgressPhoto(picture: string): Outcome {
  const photo = { id: newPhotoId(Date.now(), Math.random()), date: todayKey(), url: picture };
  rootRecord("progressPhotos").set((photos) => photosWith(photos, photo));
  return succeeded("Progress photo added!");
}

// No confirmation: the photo goes at once, its bytes once nothing else refers to them.
export function deleteProgressPhoto(id: number): Outcome {
  rootRecord("progressPhotos").set((photos) => photosWithout(photos, id));
  releaseUnusedPictures().catch((error: unknown) => console.error("Could not release unused pictures:", error));
  return succeeded("Photo deleted.");
}
