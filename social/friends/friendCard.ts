// Friend card files: building one from this installation's records, and checking one
// that another person sent. A received card is untrusted: every field's type and size
// is checked, and only the known fields are kept.
import { mealTotals } from "../../core/meals/mealTotals";
import { readNumber } from "../../core/numbers/readNumber";
import { roundTo } from "../../core/numbers/roundTo";
import { SNIFF_BYTES, sniffImageType } from "../../core/pictures/pictureSniff";
import type { PictureBytes } from "../../core/platform";
import { base64ToBytes } from "../../core/platform/dataUrlParts";
import type { FriendCard, FriendDay, FriendGoals, FriendProfile } from "../../core/records/friends";
import type { DayLog } from "../../core/records/foodLog";
import type { Goals, Profile } from "../../core/records/profile";
import { dayKey, parseDayKey } from "../../core/store/dates";
import { escapeHtml, unescapeHtml } from "../../core/store/escapeHtml";
import { NAME_MAX_LENGTH } from "../../core/ui/textLimits";

const MIB = 1024 * 1024;
// A card with the largest picture is about 2.7 MB of text.
export const FRIEND_CARD_MAX_BYTES = 4 * MIB;
export const FRIEND_PICTURE_MAX_BYTES = 2 * MIB;
export const INVALID_CARD = "Invalid friend card format.";

// Upper bounds no real person or day comes near; they keep absurd figures off the tiles.
const MAX_BODY_KG = 1_000;
const MAX_HEIGHT_CM = 300;
const MAX_KCAL = 100_000;

const FRIEND_ID = /^[0-9a-f]{8}$/;
const ISO_MOMENT = /^\d{4}-\d{2}-\d{2}T\d{2}:\d{2}(?::\d{2}(?:\.\d{1,3})?)?(?:Z|[+-]\d{2}:\d{2})$/;
const DAY_KEY = /^\d{4}-\d{2}-\d{2}$/;
// eslint-disable-next-line no-control-regex -- control characters are what is looked for
const CONTROL = /[\u0000-\u001f\u007f-\u009f]/;
const PICTURE = /^data:image\/(png|jpeg|gif|webp);base64,/;
const BASE64 = /^[A-Za-z0-9+/]*={0,2}$/;

// The file as written: fields in this order, figures as numbers ("" when not set).
export interface FriendCardFile {
  friendId: string;
  exportedAt: string;
  profile: {
    name: string;
    profilePicture: string | null;
    goalWeight: number | "";
    weight: number | "";
    height: number | "";
    gender: string;
  };
  goals: { calories: number };
  todayLog: { date: string; caloriesConsumed: number };
}

export interface CardSource {
  friendId: string;
  now: Date;
  profile: Profile;
  goals: Goals;
  today: DayLog;
  // The profile picture as a data URL, or null.
  picture: string | null;
}

const figureOrEmpty = (value: number | undefined): number | "" => (value === undefined || value === 0 ? "" : value);

export function buildFriendCard({ friendId, now, profile, goals, today, picture }: CardSource): FriendCardFile {
  return {
    friendId,
    exportedAt: now.toISOString(),
    profile: {
      name: profile.name,
      profilePicture: picture,
      goalWeight: figureOrEmpty(profile.goalWeight),
      weight: figureOrEmpty(profile.weight),
      height: figureOrEmpty(profile.height),
      gender: profile.gender ?? "",
    },
    goals: { calories: goals.calories ?? 0 },
    // Rounded only to drop the binary error of adding up decimals.
    todayLog: { date: dayKey(now), caloriesConsumed: roundTo(mealTotals(today.meals).calories, 1) },
  };
}

export function cardText(card: FriendCardFile): string {
  return JSON.stringify(card, null, 2);
}

// The offered file name: the name as typed, without what no file name may hold.
export function cardFileName(storedName: string): string {
  const safe = unescapeHtml(storedName)
    // eslint-disable-next-line no-control-regex -- control characters are what is dropped
    .replace(/[\u0000-\u001f\u007f]/g, "")
    .replace(/[<>:"/\\|?*]/g, "_")
    .trim()
    .replace(/[. ]+$/, "");
  return safe === "" ? "friend_card.json" : `${safe}_friend_card.json`;
}

class InvalidCard extends Error {}

function fail(): never {
  throw new InvalidCard(INVALID_CARD);
}

type Fields = Record<string, unknown>;

function fieldsOf(value: unknown): Fields {
  return typeof value === "object" && value !== null && !Array.isArray(value) ? (value as Fields) : fail();
}

const isAbsent = (value: unknown) => value === undefined || value === null || value === "";

// A figure from 0 to `max`, as a number or as typed decimal text; absent when empty.
function figure(value: unknown, max: number): number | undefined {
  if (isAbsent(value)) return undefined;
  const number = readNumber(value, "orUndefined");
  if (number === undefined || number < 0 || number > max) fail();
  return number;
}

// Body figures of 0 mean "not set", as in the profile.
function bodyFigure(value: unknown, max: number): number | undefined {
  const number = figure(value, max);
  return number === 0 ? undefined : number;
}

function nameOf(value: unknown): string {
  if (typeof value !== "string") fail();
  const typed = unescapeHtml(value).trim();
  if (typed === "" || typed.length > NAME_MAX_LENGTH || CONTROL.test(typed)) fail();
  // Stored escaped once, whichever form the sender used.
  return escapeHtml(typed);
}

// Date's parser rolls 30 February over into March rather than refusing it.
function isCalendarDay(text: string): boolean {
  return DAY_KEY.test(text) && dayKey(parseDayKey(text)) === text;
}

function momentOf(value: unknown): string {
  if (typeof value !== "string" || !ISO_MOMENT.test(value) || !isCalendarDay(value.slice(0, 10))) fail();
  const ms = Date.parse(value);
  if (!Number.isFinite(ms)) fail();
  return new Date(ms).toISOString();
}

function dayOf(value: unknown): string {
  if (typeof value !== "string" || !isCalendarDay(value)) fail();
  return value;
}

// The picture's bytes, checked to be the image type the URL names and at most 2 MiB.
export function cardPicture(value: unknown): PictureBytes | null {
  if (isAbsent(value)) return null;
  if (typeof value !== "string") fail();
  const match = PICTURE.exec(value);
  if (!match) fail();
  const base64 = value.slice(match[0].length);
  if (base64 === "" || base64.length % 4 !== 0 || !BASE64.test(base64)) fail();
  const padding = base64.endsWith("==") ? 2 : base64.endsWith("=") ? 1 : 0;
  if ((base64.length / 4) * 3 - padding > FRIEND_PICTURE_MAX_BYTES) fail();
  let bytes: Uint8Array<ArrayBuffer>;
  try {
    bytes = base64ToBytes(base64);
  } catch {
    fail();
  }
  const mime = `image/${match[1]}`;
  if (sniffImageType(bytes.subarray(0, SNIFF_BYTES)) !== mime) fail();
  return { mime, bytes };
}

// Only the fields that hold something, so a stored card lacks what the file lacked.
function defined<T extends object>(fields: T): T {
  return Object.fromEntries(Object.entries(fields).filter(([, value]) => value !== undefined)) as T;
}

function profileOf(value: unknown): { profile: FriendProfile; picture: PictureBytes | null } {
  const fields = fieldsOf(value);
  const profile = defined<FriendProfile>({
    name: nameOf(fields.name),
    profilePicture: null,
    goalWeight: bodyFigure(fields.goalWeight, MAX_BODY_KG),
    weight: bodyFigure(fields.weight, MAX_BODY_KG),
    height: bodyFigure(fields.height, MAX_HEIGHT_CM),
    // Any other value is not shown anywhere: it is left out rather than refused.
    gender: fields.gender === "male" || fields.gender === "female" ? fields.gender : undefined,
  });
  return { profile, picture: cardPicture(fields.profilePicture) };
}

function goalsOf(value: unknown): FriendGoals {
  return defined({ calories: figure(fieldsOf(value).calories, MAX_KCAL) });
}

function dayLogOf(value: unknown): FriendDay | undefined {
  if (isAbsent(value)) return undefined;
  const fields = fieldsOf(value);
  return { date: dayOf(fields.date), caloriesConsumed: figure(fields.caloriesConsumed, MAX_KCAL) ?? 0 };
}

export type CheckedCard = { card: FriendCard; picture: PictureBytes | null } | { refusal: string };

// The card to store (its picture still to be stored apart), or why the text is refused:
// the parser's message, or INVALID_CARD.
export function checkFriendCard(text: string): CheckedCard {
  let parsed: unknown;
  try {
    parsed = JSON.parse(text);
  } catch (error) {
    return { refusal: error instanceof Error ? error.message : String(error) };
  }
  try {
    const fields = fieldsOf(parsed);
    if (typeof fields.friendId !== "string" || !FRIEND_ID.test(fields.friendId)) fail();
    const exportedAt = momentOf(fields.exportedAt);
    const { profile, picture } = profileOf(fields.profile);
    const card = defined<FriendCard>({ friendId: fields.friendId, exportedAt, profile, goals: goalsOf(fields.goals), todayLog: dayLogOf(fields.todayLog) });
    return { card, picture };
  } catch (error) {
    if (error instanceof InvalidCard) return { refusal: INVALID_CARD };
    throw error;
  }
}
