import { describe, expect, it } from "vitest";
import { configuredKeyOrigin, DEFAULT_KEY_ORIGINS, keyHeader } from "./keyedRequest";

describe("configuredKeyOrigin", () => {
  it.each([
    ["a missing record", undefined, DEFAULT_KEY_ORIGINS.gemini],
    ["a record without the provider", { chatgpt: { baseUrl: "https://o.example" } }, DEFAULT_KEY_ORIGINS.gemini],
    ["a base URL that is not a URL", { gemini: { baseUrl: "not a url" } }, DEFAULT_KEY_ORIGINS.gemini],
    ["a base URL of another scheme", { gemini: { baseUrl: "file:///tmp/x" } }, DEFAULT_KEY_ORIGINS.gemini],
    ["a base URL with a path", { gemini: { baseUrl: "http://127.0.0.1:8080/mirror/" } }, "http://127.0.0.1:8080"],
  ])("with %s is %s", (_label, endpoints, origin) => {
    expect(configuredKeyOrigin("gemini", endpoints)).toBe(origin);
  });
});

describe("keyHeader", () => {
  const gemini = "https://generativelanguage.googleapis.com";
  it.each([
    ["gemini, same origin", "gemini", `${gemini}/v1beta/models/m:generateContent`, gemini, "k", ["x-goog-api-key", "k"]],
    ["openai, same origin", "chatgpt", "https://api.openai.com/v1/chat/completions", "https://api.openai.com", "k", ["Authorization", "Bearer k"]],
    ["another port", "gemini", "https://generativelanguage.googleapis.com:8443/v1beta", gemini, "k", null],
    ["plain http to the same host", "gemini", "http://generativelanguage.googleapis.com/v1beta", gemini, "k", null],
    ["a lookalike host", "gemini", "https://generativelanguage.googleapis.com.evil.example/v1beta", gemini, "k", null],
    ["credentials before a lookalike", "gemini", `https://generativelanguage.googleapis.com@evil.example/`, gemini, "k", null],
    ["an empty key", "gemini", `${gemini}/v1beta`, gemini, "", null],
    ["a URL that does not parse", "chatgpt", "api.openai.com/v1", "https://api.openai.com", "k", null],
  ] as const)("%s", (_label, provider, url, origin, key, header) => {
    expect(keyHeader(provider, url, origin, key)).toEqual(header);
  });
});
