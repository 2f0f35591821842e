import { beforeEach, describe, expect, it, vi } from "vitest";
import { requestConversation, type AiOutcome, type ChatMessage } from "../client/aiRequests";
import { COACH_INSTRUCTION, fetchCoachReply } from "./coachReply";

vi.mock("../client/aiRequests", () => ({ requestConversation: vi.fn() }));
const request = vi.mocked(requestConversation);

const history: ChatMessage[] = [{ id: 1, role: "user", content: "Hi", image: null }];

beforeEach(() => {
  request.mockReset();
});

describe("fetchCoachReply", () => {
  it("answers with the reply text, asking with the coach's instruction", async () => {
    request.mockResolvedValue({ kind: "text", text: "Hello!" });
    await expect(fetchCoachReply(history, "gemini")).resolves.toBe("Hello!");
    expect(request).toHaveBeenCalledWith(history, COACH_INSTRUCTION);
  });

  it("sends only the window of a long history", async () => {
    request.mockResolvedValue({ kind: "text", text: "ok" });
    const long: ChatMessage[] = Array.from({ length: 61 }, (_, i) => ({ id: i, role: i % 2 ? "assistant" : "user", content: "x" }));
    await fetchCoachReply(long, "gemini");
    const sent = request.mock.calls[0][0];
    expect(sent.at(-1)).toBe(long.at(-1));
    expect(sent.length).toBeLessThan(long.length);
  });

  it.each<[string, AiOutcome, string, string]>([
    ["a refusal with the service's message", { kind: "refused", message: "API key not valid." }, "gemini", "API key not valid."],
    ["a refusal without a message names the provider", { kind: "refused", message: null }, "chatgpt", "Failed to fetch response from chatgpt."],
    ["an empty message counts as none", { kind: "refused", message: "" }, "gemini", "Failed to fetch response from gemini."],
    ["a reply without text", { kind: "empty" }, "gemini", "Received an invalid response structure from the AI provider."],
  ])("rejects on %s", async (_label, outcome, provider, message) => {
    request.mockResolvedValue(outcome);
    await expect(fetchCoachReply(history, provider)).rejects.toThrow(message);
  });

  it("passes a transport failure on as it is", async () => {
    const failure = new Error("no network");
    request.mockRejectedValue(failure);
    await expect(fetchCoachReply(history, "gemini")).rejects.toBe(failure);
  });
});
