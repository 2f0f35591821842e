// @vitest-environment jsdom
import { act, cleanup, fireEvent, render, screen } from "@testing-library/react";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { bindRecordsWith } from "../../core/testing/records";
import type { HttpResponse } from "../../core/platform";
import { startApiKeyStore } from "../keys/apiKeyStore";
import { watchToasts } from "../../core/testing/toastWatch";
import { NO_KEY_MESSAGE, useAiGenerationClient, useErrorToast } from "./useAiGenerationClient";

type Fake = Awaited<ReturnType<typeof bindRecordsWith>>;

const replies: string[] = [];
let toasts: ReturnType<typeof watchToasts>;

function Probe() {
  const client = useAiGenerationClient("Be brief.");
  useErrorToast(client);
  const ask = async () => replies.push(String(await client.generateContent("How many calories?")));
  // The second call starts after an await, outside the click's batch of updates.
  const askTwice = async () => {
    await ask();
    await ask();
  };
  return (
    <div>
      <button type="button" onClick={() => void ask()}>
        Ask
      </button>
      <button type="button" onClick={() => void askTwice()}>
        Ask twice
      </button>
      <output aria-label="loading">{String(client.isLoading)}</output>
      <output aria-label="error">{client.error}</output>
    </div>
  );
}

async function setUp(key: string) {
  const fake = await bindRecordsWith({ aiSettings: { provider: "gemini" } });
  if (key) fake.state.secrets.set("gemini", key);
  await startApiKeyStore();
  const view = render(<Probe />);
  return { fake, view };
}

// A responder the test answers by hand, to look at the client while it waits.
function heldReply(fake: Fake) {
  let answer: (response: HttpResponse) => void = () => {};
  fake.state.httpResponder = () => new Promise((resolve) => (answer = resolve));
  return (status: number, body: unknown) => answer({ status, headers: {}, body: JSON.stringify(body) });
}

const ask = () => act(async () => fireEvent.click(screen.getByRole("button", { name: "Ask" })));
const shown = (name: string) => screen.getByRole("status", { name }).textContent;

describe("useAiGenerationClient", () => {
  beforeEach(() => {
    replies.length = 0;
    toasts = watchToasts();
  });
  afterEach(() => {
    cleanup();
    toasts.stop();
    vi.restoreAllMocks();
  });

  it("without a key sends nothing and toasts the key message on every press", async () => {
    vi.spyOn(console, "error").mockImplementation(() => {});
    const { fake } = await setUp("");
    await ask();
    await ask();
    expect(fake.state.httpRequests).toEqual([]);
    expect(replies).toEqual(["null", "null"]);
    expect(shown("error")).toBe(NO_KEY_MESSAGE);
    expect(toasts.shown).toEqual([
      [NO_KEY_MESSAGE, "error"],
      [NO_KEY_MESSAGE, "error"],
    ]);
  });

  it("toasts each failure of calls made one after another without a click between", async () => {
    vi.spyOn(console, "error").mockImplementation(() => {});
    await setUp("");
    await act(async () => fireEvent.click(screen.getByRole("button", { name: "Ask twice" })));
    expect(replies).toEqual(["null", "null"]);
    expect(toasts.shown).toEqual([
      [NO_KEY_MESSAGE, "error"],
      [NO_KEY_MESSAGE, "error"],
    ]);
  });

  it("is loading from the start of a call to its end and returns the reply text", async () => {
    const { fake } = await setUp("g-key");
    const answer = heldReply(fake);
    await ask();
    expect(shown("loading")).toBe("true");
    await act(async () => answer(200, { candidates: [{ content: { parts: [{ text: "About 300 kcal." }] } }] }));
    expect(shown("loading")).toBe("false");
    expect(shown("error")).toBe("");
    expect(replies).toEqual(["About 300 kcal."]);
  });

  it.each([
    ["a refusal with the service's message", 400, { error: { message: "API key not valid." } }, "API key not valid."],
    ["a refusal without one", 500, {}, "Failed to get response from AI."],
    ["a reply without text", 200, { candidates: [{ content: { parts: [{ text: "" }] } }] }, "Received an empty or invalid response from the AI."],
  ])("reports %s, logs it and returns null", async (_label, status, body, message) => {
    const log = vi.spyOn(console, "error").mockImplementation(() => {});
    const { fake } = await setUp("g-key");
    const answer = heldReply(fake);
    await ask();
    await act(async () => answer(status, body));
    expect(replies).toEqual(["null"]);
    expect(shown("error")).toBe(message);
    expect(shown("loading")).toBe("false");
    expect(toasts.shown).toEqual([[message, "error"]]);
    expect(log).toHaveBeenCalledWith("AI Generation Error:", expect.objectContaining({ message }));
  });

  it("reports a network failure with its own text and clears the error at the next call", async () => {
    vi.spyOn(console, "error").mockImplementation(() => {});
    const { fake } = await setUp("g-key");
    await ask();
    expect(shown("error")).toBe("no network");
    const answer = heldReply(fake);
    await ask();
    expect(shown("error")).toBe("");
    await act(async () => answer(200, { candidates: [{ content: { parts: [{ text: "ok" }] } }] }));
    expect(replies).toEqual(["null", "ok"]);
  });

  it("drops a reply that arrives after unmounting", async () => {
    const { fake, view } = await setUp("g-key");
    const answer = heldReply(fake);
    await ask();
    view.unmount();
    await act(async () => answer(200, { candidates: [{ content: { parts: [{ text: "late" }] } }] }));
    expect(replies).toEqual(["null"]);
  });
});
