import { describe, expect, it } from "vitest";
import type { ChatMessage } from "../client/aiRequests";
import { historyForRequest, type RequestBudget } from "./requestWindow";

const user = (id: number, content = "q", image: string | null = null): ChatMessage => ({ id, role: "user", content, image });
const assistant = (id: number, content = "a"): ChatMessage => ({ id, role: "assistant", content });
const ids = (messages: ChatMessage[]) => messages.map((message) => message.id);
const budget = (overrides: Partial<RequestBudget>): RequestBudget => ({ maxMessages: 100, maxPhotos: 100, maxCharacters: 1e9, ...overrides });

// Alternating user (odd ids) and assistant (even ids) turns, ending with a user message.
const turns = (count: number) => Array.from({ length: count }, (_, i) => (i % 2 === 0 ? user(i + 1) : assistant(i + 1)));

describe("historyForRequest", () => {
  it("sends a short history whole", () => {
    const history = turns(5);
    expect(historyForRequest(history)).toEqual(history);
  });

  it.each<[string, ChatMessage[], Partial<RequestBudget>, number[]]>([
    ["keeps the last messages within the count", turns(7), { maxMessages: 5 }, [3, 4, 5, 6, 7]],
    ["never opens with an assistant message", turns(7), { maxMessages: 4 }, [5, 6, 7]],
    [
      "stops at the photo beyond the photo budget",
      [user(1, "", "p1"), assistant(2), user(3, "x", "p3"), assistant(4), user(5, "", "p5")],
      { maxPhotos: 2 },
      [3, 4, 5],
    ],
    [
      "stops where the characters run out (photo data counts)",
      [user(1, "hello"), assistant(2, "hi"), user(3, "", "x".repeat(10)), assistant(4, "abc"), user(5, "12345")],
      { maxCharacters: 18 },
      [3, 4, 5],
    ],
    ["the newest message goes even when it alone exceeds the budget", [user(1), assistant(2), user(3, "", "x".repeat(50))], { maxCharacters: 10, maxPhotos: 0 }, [3]],
    ["an assistant message as the newest still goes alone", [user(1, "x".repeat(20)), assistant(2)], { maxCharacters: 10 }, [2]],
  ])("%s", (_label, history, overrides, expected) => {
    expect(ids(historyForRequest(history, budget(overrides)))).toEqual(expected);
  });

  it("keeps an unbroken run: a small old message behind a large one is not sent", () => {
    const history = [user(1, "tiny"), assistant(2, "y".repeat(100)), user(3, "now")];
    expect(ids(historyForRequest(history, budget({ maxCharacters: 50 })))).toEqual([3]);
  });

  it("default budget: at most 40 messages, and no more than three photos", () => {
    expect(historyForRequest(turns(101))).toHaveLength(39);
    const photos = Array.from({ length: 6 }, (_, i) => user(i + 1, "", "data:image/png;base64,AAAA"));
    expect(ids(historyForRequest(photos))).toEqual([4, 5, 6]);
  });

  it("an empty history sends nothing", () => {
    expect(historyForRequest([])).toEqual([]);
  });
});
