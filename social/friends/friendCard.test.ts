import { describe, expect, it } from "vitest";
import { bytesToBase64 } from "../../core/platform/dataUrlParts";
import { buildFriendCard, cardFileName, cardText, checkFriendCard, FRIEND_PICTURE_MAX_BYTES, INVALID_CARD } from "./friendCard";

// Image files as far as their first bytes tell; the rest is padding.
const PNG_MAGIC = [0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a];
const GIF_MAGIC = [..."GIF89a"].map((c) => c.charCodeAt(0));
function imageBytes(magic: number[], size = 64): Uint8Array {
  const bytes = new Uint8Array(size);
  bytes.set(magic);
  return bytes;
}
const dataUrl = (mime: string, bytes: Uint8Array) => `data:${mime};base64,${bytesToBase64(bytes)}`;
const PNG_URL = dataUrl("image/png", imageBytes(PNG_MAGIC));

const validCard = () => ({
  friendId: "0a1b2c3d",
  exportedAt: "2025-03-04T10:20:30.000Z",
  profile: { name: "Bo", profilePicture: null as unknown, goalWeight: 70, weight: 80, height: 180, gender: "male" } as Record<string, unknown>,
  goals: { calories: 2200 } as Record<string, unknown>,
  todayLog: { date: "2025-03-04", caloriesConsumed: 1234.5 } as Record<string, unknown> | undefined,
});
type CardFile = ReturnType<typeof validCard>;

function cardWith(change: (card: CardFile) => void): string {
  const card = validCard();
  change(card);
  return JSON.stringify(card);
}

describe("checking a received card", () => {
  it("keeps the known fields only, figures as numbers and the name escaped once", () => {
    const text = cardWith((card) => {
      Object.assign(card, { extra: "dropped" });
      card.profile = { name: "Zoë &amp; <Co>", weight: "80,5", height: " 181 ", goalWeight: "", gender: "other", age: 40, profilePicture: null };
      card.goals = { calories: "2000", protein: 150 };
      card.todayLog = { date: "2025-03-04", caloriesConsumed: 900, meals: ["x"] };
      card.exportedAt = "2025-03-04T11:20:30+01:00";
    });
    expect(checkFriendCard(text)).toStrictEqual({
      card: {
        friendId: "0a1b2c3d",
        exportedAt: "2025-03-04T10:20:30.000Z",
        profile: { name: "Zoë &amp; &lt;Co&gt;", profilePicture: null, weight: 80.5, height: 181 },
        goals: { calories: 2000 },
        todayLog: { date: "2025-03-04", caloriesConsumed: 900 },
      },
      picture: null,
    });
  });

  it.each<[string, (card: CardFile) => void, unknown]>([
    ["without todayLog: stored without it", (card) => delete card.todayLog, undefined],
    ["todayLog without a figure: 0 eaten", (card) => (card.todayLog = { date: "2025-03-04" }), { date: "2025-03-04", caloriesConsumed: 0 }],
  ])("takes a card %s", (_case, change, todayLog) => {
    const checked = checkFriendCard(cardWith(change));
    if ("refusal" in checked) throw new Error(checked.refusal);
    expect(checked.card.todayLog).toStrictEqual(todayLog);
  });

  it("takes a card without a calorie goal or weights, leaving them out", () => {
    const checked = checkFriendCard(cardWith((card) => ((card.goals = {}), (card.profile = { name: "Bo", weight: 0, height: null }))));
    expect(checked).toStrictEqual({ card: expect.objectContaining({ profile: { name: "Bo", profilePicture: null }, goals: {} }), picture: null });
  });

  it("hands over a picture's bytes, checked, and keeps the picture out of the card", () => {
    const checked = checkFriendCard(cardWith((card) => (card.profile.profilePicture = PNG_URL)));
    if ("refusal" in checked) throw new Error(checked.refusal);
    expect(checked.picture?.mime).toBe("image/png");
    expect([...checked.picture!.bytes.subarray(0, 8)]).toEqual(PNG_MAGIC);
    expect(checked.card.profile.profilePicture).toBeNull();
  });

  it("takes a picture of exactly 2 MiB", () => {
    const picture = dataUrl("image/png", imageBytes(PNG_MAGIC, FRIEND_PICTURE_MAX_BYTES));
    expect(checkFriendCard(cardWith((card) => (card.profile.profilePicture = picture)))).toHaveProperty("picture.bytes.length", FRIEND_PICTURE_MAX_BYTES);
  });

  const tooLarge = dataUrl("image/png", imageBytes(PNG_MAGIC, FRIEND_PICTURE_MAX_BYTES + 1));
  const base64Of = (text: string) => btoa(text);

  it.each<[string, (card: CardFile) => void]>([
    ["no goals", (card) => delete (card as Partial<CardFile>).goals],
    ["no profile", (card) => delete (card as Partial<CardFile>).profile],
    ["goals that are a number", (card) => ((card as Record<string, unknown>).goals = 2000)],
    ["no friendId", (card) => delete (card as Partial<CardFile>).friendId],
    ["a friendId in capitals", (card) => (card.friendId = "0A1B2C3D")],
    ["a friendId of 7 digits", (card) => (card.friendId = "0a1b2c3")],
    ["a friendId of 9 digits", (card) => (card.friendId = "0a1b2c3d4")],
    ["a friendId that is not hex", (card) => (card.friendId = "0a1b2c3g")],
    ["a friendId given as a number", (card) => ((card as Record<string, unknown>).friendId = 12345678)],
    ["an exportedAt that is no moment", (card) => (card.exportedAt = "yesterday")],
    ["an exportedAt of a day that does not exist", (card) => (card.exportedAt = "2025-02-30T10:00:00Z")],
    ["no name", (card) => delete card.profile.name],
    ["a name that is a number", (card) => (card.profile.name = 7)],
    ["an empty name", (card) => (card.profile.name = "  ")],
    ["a name with a control character", (card) => (card.profile.name = "Bo\u0007")],
    ["a name of 101 characters", (card) => (card.profile.name = "B".repeat(101))],
    ["a negative weight", (card) => (card.profile.weight = -1)],
    ["a weight that is no number", (card) => (card.profile.weight = "heavy")],
    ["a weight of 2000 kg", (card) => (card.profile.weight = 2000)],
    ["a height given as an object", (card) => (card.profile.height = { cm: 180 })],
    ["a calorie goal given as true", (card) => (card.goals.calories = true)],
    ["a negative calorie count", (card) => (card.todayLog!.caloriesConsumed = -5)],
    ["a todayLog day that does not exist", (card) => (card.todayLog!.date = "2025-02-30")],
    ["a todayLog that is a text", (card) => ((card as Record<string, unknown>).todayLog = "today")],
    ["a script URL as picture", (card) => (card.profile.profilePicture = "javascript:alert(1)")],
    ["a web address as picture", (card) => (card.profile.profilePicture = "https://example.com/me.png")],
    ["an SVG picture", (card) => (card.profile.profilePicture = `data:image/svg+xml;base64,${base64Of("<svg onload='alert(1)'/>")}`)],
    ["an HTML page as picture", (card) => (card.profile.profilePicture = `data:text/html;base64,${base64Of("<script>alert(1)</script>")}`)],
    ["a BMP picture", (card) => (card.profile.profilePicture = dataUrl("image/bmp", imageBytes([0x42, 0x4d])))],
    ["a picture said to be PNG holding a GIF", (card) => (card.profile.profilePicture = dataUrl("image/png", imageBytes(GIF_MAGIC)))],
    ["a picture said to be PNG holding a script", (card) => (card.profile.profilePicture = `data:image/png;base64,${base64Of("<script>alert(1)</script>")}`)],
    ["a picture that is not Base64", (card) => (card.profile.profilePicture = "data:image/png;base64,iVBO%%%=")],
    ["a picture with a cut Base64 text", (card) => (card.profile.profilePicture = PNG_URL.slice(0, -1))],
    ["a picture over 2 MiB", (card) => (card.profile.profilePicture = tooLarge)],
    ["a picture given as an object", (card) => (card.profile.profilePicture = { url: PNG_URL })],
  ])("refuses a card with %s", (_case, change) => {
    expect(checkFriendCard(cardWith(change))).toEqual({ refusal: INVALID_CARD });
  });

  it.each([
    ["a list", "[]"],
    ["null", "null"],
    ["a text", '"card"'],
  ])("refuses JSON that is %s", (_case, text) => {
    expect(checkFriendCard(text)).toEqual({ refusal: INVALID_CARD });
  });

  it("refuses a figure too large for a number", () => {
    const text = JSON.stringify(validCard()).replace('"weight":80', '"weight":1e999');
    expect(checkFriendCard(text)).toEqual({ refusal: INVALID_CARD });
  });

  it("gives the parser's message for text that is not JSON", () => {
    let message = "";
    try {
      JSON.parse("hello");
    } catch (error) {
      message = (error as Error).message;
    }
    expect(checkFriendCard("hello")).toEqual({ refusal: message });
  });
});

describe("building this installation's card", () => {
  const now = new Date(2025, 2, 4, 9, 30);
  const meals = [
    { id: 1, name: "Oats", calories: 300.1, protein: 10, carbs: 50, fat: 5, mealType: "Breakfast" },
    { id: 2, name: "Soup", calories: "200.2", protein: 8, carbs: 20, fat: 4, mealType: "Lunch" },
  ];

  it("writes the fields in order, indented by two spaces, today's calories added up", () => {
    const card = buildFriendCard({
      friendId: "9f3a12bc",
      now,
      profile: { name: "Ann &amp; Co", weight: 64, height: 170, goalWeight: 62, gender: "female", age: 36, bodyFat: 20 },
      goals: { calories: 2100, protein: 120 },
      today: { meals: meals as never, water: 3, lastWaterLogTime: null },
      picture: PNG_URL,
    });
    expect(cardText(card)).toBe(
      [
        "{",
        '  "friendId": "9f3a12bc",',
        `  "exportedAt": "${now.toISOString()}",`,
        '  "profile": {',
        '    "name": "Ann &amp; Co",',
        `    "profilePicture": "${PNG_URL}",`,
        '    "goalWeight": 62,',
        '    "weight": 64,',
        '    "height": 170,',
        '    "gender": "female"',
        "  },",
        '  "goals": {',
        '    "calories": 2100',
        "  },",
        '  "todayLog": {',
        '    "date": "2025-03-04",',
        '    "caloriesConsumed": 500.3',
        "  }",
        "}",
      ].join("\n"),
    );
  });

  it("writes figures that are not set as empty, and a day without meals as 0", () => {
    const card = buildFriendCard({ friendId: "9f3a12bc", now, profile: { name: "Ann" }, goals: {}, today: { meals: [], water: 0, lastWaterLogTime: null }, picture: null });
    expect(card.profile).toStrictEqual({ name: "Ann", profilePicture: null, goalWeight: "", weight: "", height: "", gender: "" });
    expect(card.goals).toStrictEqual({ calories: 0 });
    expect(card.todayLog.caloriesConsumed).toBe(0);
  });

  it("makes a card that the receiving side takes as it was sent", () => {
    const card = buildFriendCard({
      friendId: "9f3a12bc",
      now,
      profile: { name: "O&#x27;Neil &lt;3", weight: 64, height: 170, goalWeight: 62, gender: "female" },
      goals: { calories: 2100 },
      today: { meals: meals as never, water: 0, lastWaterLogTime: null },
      picture: PNG_URL,
    });
    const checked = checkFriendCard(cardText(card));
    if ("refusal" in checked) throw new Error(checked.refusal);
    expect(checked.card).toStrictEqual({ ...card, profile: { ...card.profile, profilePicture: null } });
  });
});

describe("the offered file name", () => {
  it.each([
    ["Ann", "Ann_friend_card.json"],
    ["Ann &amp; Bo", "Ann & Bo_friend_card.json"],
    ["..&#x2F;..&#x2F;etc&#x2F;passwd", ".._.._etc_passwd_friend_card.json"],
    ["C:\\Users\\me", "C__Users_me_friend_card.json"],
    ['a&lt;b&gt;c:d&quot;e|f?g*h', "a_b_c_d_e_f_g_h_friend_card.json"],
    ["Ann\u0000\n", "Ann_friend_card.json"],
    ["Ann. ", "Ann_friend_card.json"],
    ["", "friend_card.json"],
  ])("for %j is %j", (name, fileName) => {
    expect(cardFileName(name)).toBe(fileName);
  });
});
