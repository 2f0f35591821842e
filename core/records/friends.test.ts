import { expect, it } from "vitest";
import { friendsRecord } from "./friends";

it("reads cards stored by other versions so that every tile can be drawn", () => {
  const picture = "data:image/png;base64,iVBORw0KGgo=";
  const stored = [
    {
      friendId: "0a1b2c3d",
      exportedAt: "2025-03-04T10:00:00.000Z",
      profile: { name: "Bo", profilePicture: picture, weight: "80", height: "", goalWeight: "abc", gender: "male", age: 40 },
      goals: { calories: "2000", protein: 150 },
      todayLog: { date: "2025-03-04", caloriesConsumed: "1500" },
    },
    { friendId: "11111111", profile: "Cy", goals: null, todayLog: 5 },
    { profile: { name: "No id" }, goals: {} },
    "junk",
  ];
  expect(friendsRecord.read(stored)).toStrictEqual([
    {
      friendId: "0a1b2c3d",
      exportedAt: "2025-03-04T10:00:00.000Z",
      profile: { name: "Bo", profilePicture: picture, weight: 80, gender: "male", age: 40 },
      goals: { calories: 2000, protein: 150 },
      todayLog: { date: "2025-03-04", caloriesConsumed: 1500 },
    },
    { friendId: "11111111", exportedAt: "", profile: { name: "", profilePicture: null }, goals: {} },
  ]);
});
