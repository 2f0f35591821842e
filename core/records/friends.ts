import { isFields, numberOr, optionalNumber, optionalText, textOr, withFields, type Fields, type RecordSpec } from "./recordSpec";

// Imported friend cards, in import order. A card is checked before it is stored; the
// reader only makes sure that cards stored by other versions can still be shown.
export interface FriendProfile {
  // Stored HTML-escaped, like the sender's own profile name.
  name: string;
  // "picture:<sha-256>" (cards stored by other versions: a data URL); null for none.
  profilePicture: string | null;
  // Kilograms and centimetres; missing when the card has none.
  goalWeight?: number;
  weight?: number;
  height?: number;
  gender?: string;
}

export interface FriendGoals {
  // Daily calorie goal.
  calories?: number;
}

export interface FriendDay {
  // The day the card was exported ("YYYY-MM-DD").
  date: string;
  caloriesConsumed: number;
}

export interface FriendCard {
  // The sender's installation id: eight lower-case hex digits.
  friendId: string;
  // ISO 8601 in UTC.
  exportedAt: string;
  profile: FriendProfile;
  goals: FriendGoals;
  todayLog?: FriendDay;
}

function readProfile(stored: unknown): FriendProfile {
  const fields: Fields = isFields(stored) ? stored : {};
  return withFields(fields, {
    name: textOr(fields.name, ""),
    profilePicture: typeof fields.profilePicture === "string" && fields.profilePicture !== "" ? fields.profilePicture : null,
    goalWeight: optionalNumber(fields.goalWeight),
    weight: optionalNumber(fields.weight),
    height: optionalNumber(fields.height),
    gender: optionalText(fields.gender),
  });
}

function readGoals(stored: unknown): FriendGoals {
  const fields: Fields = isFields(stored) ? stored : {};
  return withFields(fields, { calories: optionalNumber(fields.calories) });
}

function readDay(stored: unknown): FriendDay | undefined {
  if (!isFields(stored)) return undefined;
  return withFields(stored, { date: textOr(stored.date, ""), caloriesConsumed: numberOr(stored.caloriesConsumed, 0) });
}

// A card without an id can be neither replaced nor removed: it is dropped.
function readCard(stored: Fields): FriendCard | undefined {
  if (typeof stored.friendId !== "string" || stored.friendId === "") return undefined;
  return withFields(stored, {
    friendId: stored.friendId,
    exportedAt: textOr(stored.exportedAt, ""),
    profile: readProfile(stored.profile),
    goals: readGoals(stored.goals),
    todayLog: readDay(stored.todayLog),
  });
}

export const friendsRecord: RecordSpec<FriendCard[]> = {
  defaultValue: () => [],
  read: (stored) => (Array.isArray(stored) ? stored.filter(isFields).flatMap((entry) => readCard(entry) ?? []) : []),
};
