// Every command the host offers the page, with its arguments and its result.
// The host's dispatcher registers the same names (host/src/bridge).
export interface BridgeCommands {
  greet: { args: { name: string }; result: string };
  "store.load": {
    args: Record<string, never>;
    result: { entries: Record<string, string>; recoveredFile: string | null; recoveredReason: "unreadable" | "damagedLog" | null };
  };
  "store.set": { args: { key: string; value: string }; result: null };
  "store.remove": { args: { key: string }; result: null };
  "store.commit": { args: { set: Record<string, string>; remove: string[] }; result: null };
  "store.clear": { args: Record<string, never>; result: null };
  "pictures.put": { args: { mime: string; base64: string }; result: { hash: string } };
  "pictures.remove": { args: { hashes: string[] }; result: null };
  "pictures.list": { args: Record<string, never>; result: { hashes: string[] } };
  "link.open": { args: { url: string }; result: null };
  "http.request": {
    args: { method: string; url: string; headers?: Record<string, string>; body?: string | null; withKeyOf?: "gemini" | "chatgpt" };
    result: { status: number; headers: Record<string, string>; body: string };
  };
  "notify.show": { args: { title: string; body: string }; result: null };
  "secret.get": { args: { provider: "gemini" | "chatgpt" }; result: string };
  "secret.set": { args: { provider: "gemini" | "chatgpt"; value: string }; result: null };
  "file.save": { args: { suggestedName: string; mimeType: string; text: string }; result: { saved: boolean } };
  "file.open": { args: { extensions: string[]; maxBytes: number }; result: { name: string; text: string } | null };
  "backup.write": { args: { name: string; text: string }; result: null };
  "backup.list": { args: Record<string, never>; result: { files: Array<{ name: string; bytes: number; modifiedAt: number }> } };
  "backup.read": { args: { name: string }; result: { text: string } };
  "backup.remove": { args: { names: string[] }; result: null };
  "backup.openFolder": { args: Record<string, never>; result: null };
}

export type CommandName = keyof BridgeCommands;
export type CommandArgs<K extends CommandName> = BridgeCommands[K]["args"];
export type CommandResult<K extends CommandName> = BridgeCommands[K]["result"];

export type BridgeErrorType = "bad_request" | "unknown_command" | "refused" | "store" | "network" | "unavailable" | "internal" | "transport";

export class BridgeError extends Error {
  constructor(
    readonly type: BridgeErrorType,
    message: string,
  ) {
    super(message);
    this.name = "BridgeError";
  }
}
