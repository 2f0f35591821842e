import { describe, expect, it } from "vitest";
import { bindRecordsWith } from "../../core/testing/records";
import { requestConversation, requestOneShot, requestPlain } from "./aiRequests";

const GEMINI_REPLY = JSON.stringify({ candidates: [{ content: { parts: [{ text: "From Gemini" }] } }] });
const OPENAI_REPLY = JSON.stringify({ choices: [{ message: { content: "From OpenAI" } }] });
const ENDPOINTS = {
  gemini: { baseUrl: "http://127.0.0.1:7001", model: "gemini-test", keyPage: "" },
  chatgpt: { baseUrl: "http://127.0.0.1:7002", model: "gpt-test", keyPage: "" },
};

async function withProvider(provider: string) {
  const fake = await bindRecordsWith({ aiSettings: { provider }, aiEndpoints: ENDPOINTS });
  fake.state.secrets.set("gemini", "g-secret");
  fake.state.secrets.set("chatgpt", "o-secret");
  fake.state.httpResponder = async (request) => ({
    status: 200,
    headers: {},
    body: request.url.includes("chat/completions") ? OPENAI_REPLY : GEMINI_REPLY,
  });
  return fake;
}

const calls = [
  ["one-shot", () => requestOneShot("p", null, "i")],
  ["plain", () => requestPlain("p", null)],
  ["conversation", () => requestConversation([{ id: 1, role: "user", content: "p" }], "i")],
] as const;

describe("AI requests", () => {
  describe.each([
    ["gemini", "http://127.0.0.1:7001/v1beta/models/gemini-test:generateContent", "From Gemini"],
    ["chatgpt", "http://127.0.0.1:7002/v1/chat/completions", "From OpenAI"],
    ["something old", "http://127.0.0.1:7001/v1beta/models/gemini-test:generateContent", "From Gemini"],
  ])("with provider %s", (provider, url, text) => {
    it.each(calls)("the %s request goes to the configured endpoint and asks the host for the key", async (_kind, call) => {
      const fake = await withProvider(provider);
      await expect(call()).resolves.toEqual({ kind: "text", text });
      const [request] = fake.state.httpRequests;
      expect(request).toMatchObject({ method: "POST", url, headers: { "Content-Type": "application/json" } });
      expect(request.withKeyOf).toBe(provider === "chatgpt" ? "chatgpt" : "gemini");
      expect(JSON.stringify(request)).not.toMatch(/secret/);
    });
  });

  it("sends the model named in the endpoint record to OpenAI", async () => {
    const fake = await withProvider("chatgpt");
    await requestOneShot("p", null, "i");
    expect(JSON.parse(fake.state.httpRequests[0].body!).model).toBe("gpt-test");
  });

  it("rejects when the transport fails", async () => {
    const fake = await withProvider("gemini");
    fake.state.httpResponder = null;
    await expect(requestPlain("p", null)).rejects.toThrow("no network");
  });

  it("a photo that is not a Base64 data URL rejects before anything is sent", async () => {
    const fake = await withProvider("gemini");
    await expect(requestOneShot("p", "not a photo", "i")).rejects.toThrow();
    expect(fake.state.httpRequests).toEqual([]);
  });
});
