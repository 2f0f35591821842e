import { createServer, type Server, type ServerResponse } from "node:http";
import { readBody, seenRequest, type SeenRequest } from "./seenRequest";

export type AiProtocol = "gemini" | "openai";

export interface AiRequest extends SeenRequest {
  protocol: AiProtocol | null; // null: a path neither protocol uses
  path: string;
  query: Record<string, string>;
  // The body read as JSON, or undefined when it is not JSON.
  json: unknown;
}

// What the fake answers to the next provider call.
export type AiReply =
  | { kind: "text"; text: string } // success with the text where the protocol puts it
  | { kind: "empty" } // success without candidates / choices
  | { kind: "error"; status: number; message: string } // {error: {message}}
  | { kind: "raw"; status: number; body: string }; // any body as it is, e.g. a non-JSON error page

export const aiReply = {
  text: (text: string): AiReply => ({ kind: "text", text }),
  empty: (): AiReply => ({ kind: "empty" }),
  error: (status: number, message: string): AiReply => ({ kind: "error", status, message }),
  raw: (status: number, body: string): AiReply => ({ kind: "raw", status, body }),
};

const GEMINI_PATH = /^\/v1beta\/models\/[^/]+:generateContent$/;
const OPENAI_PATH = "/v1/chat/completions";

const CORS = {
  "Access-Control-Allow-Origin": "*",
  "Access-Control-Allow-Headers": "content-type, x-goog-api-key, authorization",
  "Access-Control-Allow-Methods": "POST",
};

function successBody(protocol: AiProtocol, text: string | null): object {
  if (protocol === "gemini") {
    const candidates = text === null ? [] : [{ content: { role: "model", parts: [{ text }] }, finishReason: "STOP", index: 0 }];
    return { candidates, modelVersion: "fake" };
  }
  const choices = text === null ? [] : [{ index: 0, message: { role: "assistant", content: text }, finish_reason: "stop" }];
  return { id: "chatcmpl-fake", object: "chat.completion", model: "gpt-4o", choices };
}

// A stand-in for the Gemini generateContent and OpenAI chat-completions endpoints on
// 127.0.0.1 (one server, both paths), with CORS for browser mode. It records every
// request and answers from a queue of scripted replies, then with `defaultText`.
export class FakeAiProvider {
  readonly requests: AiRequest[] = [];
  defaultText = '{"name":"Fake Meal","calories":500,"protein":30,"carbs":50,"fat":20}';
  private readonly queue: AiReply[] = [];

  private constructor(
    private readonly server: Server,
    readonly baseUrl: string,
  ) {}

  static async start(): Promise<FakeAiProvider> {
    let fake: FakeAiProvider | undefined;
    const server = createServer((request, response) => {
      if (request.method === "OPTIONS") {
        response.writeHead(204, CORS).end();
        return;
      }
      readBody(request).then(
        (body) => fake!.answer(seenRequest(request, body), response),
        () => response.destroy(),
      );
    });
    await new Promise<void>((resolve) => server.listen(0, "127.0.0.1", resolve));
    const { port } = server.address() as { port: number };
    fake = new FakeAiProvider(server, `http://127.0.0.1:${port}`);
    return fake;
  }

  // Replies for the next calls, in order.
  enqueue(...replies: AiReply[]): void {
    this.queue.push(...replies);
  }

  // Forgets what was seen and what was queued; the default text stays.
  reset(): void {
    this.requests.length = 0;
    this.queue.length = 0;
  }

  private answer(seen: SeenRequest, response: ServerResponse): void {
    const url = new URL(seen.rawPath, "http://fake");
    const protocol: AiProtocol | null = GEMINI_PATH.test(url.pathname) ? "gemini" : url.pathname === OPENAI_PATH ? "openai" : null;
    let json: unknown;
    try {
      json = JSON.parse(seen.body);
    } catch {
      json = undefined;
    }
    this.requests.push({ ...seen, protocol, path: url.pathname, query: Object.fromEntries(url.searchParams), json });

    const send = (status: number, body: string, type = "application/json") =>
      response.writeHead(status, { ...CORS, "Content-Type": type }).end(body);
    if (protocol === null || seen.method !== "POST") {
      send(404, JSON.stringify({ error: { code: 404, message: `No such endpoint: ${seen.method} ${url.pathname}` } }));
      return;
    }
    const reply = this.queue.shift() ?? aiReply.text(this.defaultText);
    switch (reply.kind) {
      case "text":
        send(200, JSON.stringify(successBody(protocol, reply.text)));
        break;
      case "empty":
        send(200, JSON.stringify(successBody(protocol, null)));
        break;
      case "error":
        send(reply.status, JSON.stringify({ error: { code: reply.status, message: reply.message, status: "FAILED" } }));
        break;
      case "raw":
        send(reply.status, reply.body, "text/html");
        break;
    }
  }

  close(): Promise<void> {
    const closed = new Promise<void>((resolve) => this.server.close(() => resolve()));
    // Kept-alive connections of a client still running would hold the close up.
    this.server.closeAllConnections();
    return closed;
  }
}
