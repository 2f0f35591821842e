// The writers of the friend list, and the export of this installation's own card.
import { dayLogOf } from "../../core/dayLog/logData";
import { readOrCreateUserId } from "../../core/identity/userIdOperations";
import { refused, succeeded, type Outcome } from "../../core/notifications/outcome";
import { releaseUnusedPictures } from "../../core/pictures";
import { pictureDataUrl, storePictureBytes } from "../../core/pictures/pictureStore";
import { platform } from "../../core/platform";
import { todayKey } from "../../core/store/dates";
import { unescapeHtml } from "../../core/store/escapeHtml";
import { rootRecord } from "../../core/store/rootRecords";
import { buildFriendCard, cardFileName, cardPicture, cardText, checkFriendCard, FRIEND_CARD_MAX_BYTES } from "./friendCard";
import { friendsWith, friendsWithout } from "./friendTransforms";

const messageOf = (error: unknown) => (error instanceof Error ? error.message : String(error));

function releasePictures(): void {
  releaseUnusedPictures().catch((error: unknown) => console.error("Could not release unused pictures:", error));
}

// The own picture as the card carries it: a data URL of a type and size that a friend's
// import accepts, else none.
async function ownPicture(stored: string | null | undefined): Promise<string | null> {
  if (!stored) return null;
  const dataUrl = await pictureDataUrl(stored);
  try {
    cardPicture(dataUrl);
    return dataUrl;
  } catch {
    return null;
  }
}

// Null when the person cancelled the save dialog: nothing to tell then.
export async function exportFriendCard(): Promise<Outcome | null> {
  const profile = rootRecord("profile").get();
  if (unescapeHtml(profile.name).trim() === "") return refused("Please enter your name in Personal Info first.");
  let picture: string | null;
  try {
    picture = await ownPicture(profile.profilePicture);
  } catch (error) {
    console.error("Failed to read the profile picture for the friend card:", error);
    return refused("Export failed: the profile picture could not be read.");
  }
  const now = new Date();
  const card = buildFriendCard({
    friendId: readOrCreateUserId(),
    now,
    profile,
    goals: rootRecord("goals").get(),
    // Today's meals, whichever day the date navigator shows.
    today: dayLogOf(rootRecord("logData").get(), todayKey()),
    picture,
  });
  try {
    const saved = await platform().files.saveText({ suggestedName: cardFileName(profile.name), mimeType: "text/json", text: cardText(card) });
    return saved ? succeeded("Friend Card exported!") : null;
  } catch (error) {
    console.error("Failed to export the friend card:", error);
    return refused(`Export failed: ${messageOf(error)}`);
  }
}

// Null when no file was chosen.
export async function importFriendCard(): Promise<Outcome | null> {
  let text: string;
  try {
    const file = await platform().files.openText({ extensions: [".json"], maxBytes: FRIEND_CARD_MAX_BYTES });
    if (file === null) return null;
    text = file.text;
  } catch (error) {
    console.error("Failed to read the friend card:", error);
    return refused(`Import failed: ${messageOf(error)}`);
  }
  const checked = checkFriendCard(text);
  if ("refusal" in checked) return refused(`Import failed: ${checked.refusal}`);
  const { card, picture } = checked;
  if (card.friendId === readOrCreateUserId()) return refused("You can't add yourself as a friend.");
  if (picture !== null) {
    try {
      card.profile.profilePicture = await storePictureBytes(picture);
    } catch (error) {
      return refused(`Import failed: ${messageOf(error)}`);
    }
  }
  let isUpdate = false;
  // Applied to the list as it is now: the picture took a moment to store.
  rootRecord("friends").set((friends) => {
    const next = friendsWith(friends, card);
    isUpdate = next.isUpdate;
    return next.friends;
  });
  const name = unescapeHtml(card.profile.name);
  if (!isUpdate) return succeeded(`${name} added as a friend!`);
  // The old card's picture may be named by nothing now.
  releasePictures();
  return succeeded(`${name}'s card updated!`);
}

// No confirmation: the card goes at once, its picture once nothing refers to it.
export function removeFriend(friendId: string): Outcome {
  rootRecord("friends").set((friends) => friendsWithout(friends, friendId));
  releasePictures();
  return succeeded("Friend removed.");
}
