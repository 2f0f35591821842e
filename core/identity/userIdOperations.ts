// The installation's id: the account section shows it, friend cards carry it.
import { readItem, writeItem } from "../store/kvStore";
import { randomUuidV4, USER_ID_KEY, userIdOf } from "./userId";

// Created on first need and never changed afterwards.
export function readOrCreateUserId(makeUuid: () => string = randomUuidV4): string {
  const existing = readItem(USER_ID_KEY);
  if (existing) return existing;
  const id = userIdOf(makeUuid());
  writeItem(USER_ID_KEY, id).catch((error: unknown) => console.error("Failed to store the user ID:", error));
  return id;
}
