import type { IncomingHttpHeaders, IncomingMessage } from "node:http";

// One request as a fake server received it.
export interface SeenRequest {
  method: string;
  // The path exactly as sent, before any decoding.
  rawPath: string;
  // Node lower-cases the names.
  headers: IncomingHttpHeaders;
  body: string;
}

export function seenRequest(request: IncomingMessage, body = ""): SeenRequest {
  return { method: request.method ?? "", rawPath: request.url ?? "", headers: request.headers, body };
}

export function readBody(request: IncomingMessage): Promise<string> {
  return new Promise((resolve, reject) => {
    const chunks: Buffer[] = [];
    request.on("data", (chunk: Buffer) => chunks.push(chunk));
    request.on("end", () => resolve(Buffer.concat(chunks).toString("utf8")));
    request.on("error", reject);
  });
}

// Whether the text travelled anywhere in the request: path (also percent-decoded),
// a header name or value, or the body.
export function carries(request: SeenRequest, text: string): boolean {
  let decodedPath = request.rawPath;
  try {
    decodedPath = decodeURIComponent(request.rawPath);
  } catch {
    // a malformed escape: the raw path is searched anyway
  }
  const headerTexts = Object.entries(request.headers).flatMap(([name, value]) => [name, ...[value ?? ""].flat()]);
  return [request.rawPath, decodedPath, ...headerTexts, request.body].some((part) => part.includes(text));
}
