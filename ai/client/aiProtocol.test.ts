import { describe, expect, it } from "vitest";
import type { AiEndpoint } from "../../core/records/ai";
import { endpointOf } from "./aiEndpoints";
import { replyOutcome, requestBody, requestUrl, type AiCall } from "./aiProtocol";
import type { ChatMessage } from "./aiTypes";
import { splitDataUrl } from "./dataUrl";

const PNG = "data:image/png;base64,iVBORw0KGgo=";
const JPEG = "data:image/jpeg;base64,/9j/4AAQ";

const history: ChatMessage[] = [
  { id: 1, role: "user", content: "What is in this?", image: PNG },
  { id: 2, role: "assistant", content: "A salad." },
  { id: 3, role: "user", content: "", image: JPEG },
  { id: 4, role: "user", content: "Thanks" },
];

describe("splitDataUrl", () => {
  it.each([
    [PNG, { mimeType: "image/png", data: "iVBORw0KGgo=" }],
    ["data:image/webp;base64,", { mimeType: "image/webp", data: "" }],
  ])("splits %s", (url, parts) => {
    expect(splitDataUrl(url)).toEqual(parts);
  });

  it.each(["image/png;base64,abc", "data:image/svg+xml,<svg/>"])("refuses %s", (url) => {
    expect(() => splitDataUrl(url)).toThrow(/Base64 data URL/);
  });
});

describe("Gemini bodies", () => {
  it.each<[string, AiCall, unknown]>([
    [
      "one-shot with a PNG: role user, text then bare Base64, system instruction",
      { kind: "oneShot", prompt: "Estimate", photo: PNG, instruction: "Be brief." },
      {
        contents: [{ role: "user", parts: [{ text: "Estimate" }, { inlineData: { mimeType: "image/png", data: "iVBORw0KGgo=" } }] }],
        systemInstruction: { parts: [{ text: "Be brief." }] },
      },
    ],
    [
      "one-shot keeps an empty prompt's text part",
      { kind: "oneShot", prompt: "", photo: null, instruction: "I" },
      { contents: [{ role: "user", parts: [{ text: "" }] }], systemInstruction: { parts: [{ text: "I" }] } },
    ],
    [
      "plain: no role, no system instruction",
      { kind: "plain", prompt: "Tip?", photo: JPEG },
      { contents: [{ parts: [{ text: "Tip?" }, { inlineData: { mimeType: "image/jpeg", data: "/9j/4AAQ" } }] }] },
    ],
    [
      "conversation: history in order, assistant as model, empty text dropped before the photo",
      { kind: "conversation", history, instruction: "Coach" },
      {
        contents: [
          { role: "user", parts: [{ text: "What is in this?" }, { inlineData: { mimeType: "image/png", data: "iVBORw0KGgo=" } }] },
          { role: "model", parts: [{ text: "A salad." }] },
          { role: "user", parts: [{ inlineData: { mimeType: "image/jpeg", data: "/9j/4AAQ" } }] },
          { role: "user", parts: [{ text: "Thanks" }] },
        ],
        systemInstruction: { parts: [{ text: "Coach" }] },
      },
    ],
  ])("%s", (_label, call, body) => {
    expect(requestBody("gemini", "gemini-model", call)).toEqual(body);
  });
});

describe("OpenAI bodies", () => {
  it.each<[string, AiCall, unknown]>([
    [
      "conversation: system first, user content array with the whole data URL, assistant as text",
      { kind: "conversation", history, instruction: "Coach" },
      {
        model: "gpt-x",
        messages: [
          { role: "system", content: "Coach" },
          { role: "user", content: [{ type: "text", text: "What is in this?" }, { type: "image_url", image_url: { url: PNG } }] },
          { role: "assistant", content: "A salad." },
          { role: "user", content: [{ type: "text", text: "" }, { type: "image_url", image_url: { url: JPEG } }] },
          { role: "user", content: [{ type: "text", text: "Thanks" }] },
        ],
      },
    ],
    [
      "one-shot: the instruction as system message, one user message",
      { kind: "oneShot", prompt: "Estimate", photo: null, instruction: "Be brief." },
      { model: "gpt-x", messages: [{ role: "system", content: "Be brief." }, { role: "user", content: [{ type: "text", text: "Estimate" }] }] },
    ],
    [
      "plain: no system message",
      { kind: "plain", prompt: "Tip?", photo: PNG },
      { model: "gpt-x", messages: [{ role: "user", content: [{ type: "text", text: "Tip?" }, { type: "image_url", image_url: { url: PNG } }] }] },
    ],
  ])("%s", (_label, call, body) => {
    expect(requestBody("chatgpt", "gpt-x", call)).toEqual(body);
  });
});

describe("requestUrl", () => {
  const endpoint = (baseUrl: string, model = "m-1"): AiEndpoint => ({ baseUrl, model, keyPage: "" });
  it.each([
    ["gemini", endpoint("https://g.example"), "https://g.example/v1beta/models/m-1:generateContent"],
    ["gemini", endpoint("http://127.0.0.1:9000/mirror/"), "http://127.0.0.1:9000/mirror/v1beta/models/m-1:generateContent"],
    ["chatgpt", endpoint("https://o.example"), "https://o.example/v1/chat/completions"],
  ] as const)("%s at %j goes to %s, with no key in the address", (provider, at, url) => {
    expect(requestUrl(provider, at)).toBe(url);
  });
});

describe("endpointOf", () => {
  it("fills each missing or empty field from the defaults", () => {
    expect(endpointOf("gemini", { gemini: { baseUrl: "http://127.0.0.1:1", model: "" } })).toEqual({
      baseUrl: "http://127.0.0.1:1",
      model: "gemini-2.5-flash-preview-05-20",
      keyPage: "https://aistudio.google.com/app/apikey",
    });
    expect(endpointOf("chatgpt", undefined).model).toBe("gpt-4o");
  });
});

describe("replyOutcome", () => {
  const reply = (status: number, body: unknown) => ({ status, headers: {}, body: typeof body === "string" ? body : JSON.stringify(body) });
  const geminiText = (text: unknown) => ({ candidates: [{ content: { parts: [{ text }, { text: "second part" }] } }, { content: { parts: [{ text: "other" }] } }] });

  it.each([
    ["gemini", reply(200, geminiText("Hello")), { kind: "text", text: "Hello" }],
    ["gemini", reply(200, geminiText("")), { kind: "empty" }],
    ["gemini", reply(200, { candidates: [] }), { kind: "empty" }],
    ["gemini", reply(200, { choices: [{ message: { content: "wrong path" } }] }), { kind: "empty" }],
    ["gemini", reply(200, "<html>"), { kind: "empty" }],
    ["chatgpt", reply(200, { choices: [{ message: { content: "Hi" } }] }), { kind: "text", text: "Hi" }],
    ["chatgpt", reply(201, { choices: [{ message: { content: null } }] }), { kind: "empty" }],
    ["gemini", reply(400, { error: { message: "API key not valid." } }), { kind: "refused", message: "API key not valid." }],
    ["chatgpt", reply(401, { error: { message: "Incorrect API key" } }), { kind: "refused", message: "Incorrect API key" }],
    ["gemini", reply(500, { error: {} }), { kind: "refused", message: null }],
    ["gemini", reply(302, geminiText("redirected")), { kind: "refused", message: null }],
  ] as const)("%s %j reads as %j", (provider, response, outcome) => {
    expect(replyOutcome(provider, response)).toEqual(outcome);
  });

  it("a refusal whose body is not JSON carries the JSON reader's own message", () => {
    const outcome = replyOutcome("gemini", reply(502, "Bad Gateway"));
    let readerMessage = "";
    try {
      JSON.parse("Bad Gateway");
    } catch (error) {
      readerMessage = (error as Error).message;
    }
    expect(outcome).toEqual({ kind: "refused", message: readerMessage });
    expect(readerMessage).not.toBe("");
  });
});
