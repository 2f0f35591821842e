// What the user interface needs from the machine it runs on. Two implementations,
// chosen once at start: the native host's bridge, or a plain browser.
export interface StoreSnapshot {
  entries: Record<string, string>;
  // Name the unreadable database was kept aside under at this start, if any.
  recoveredFile: string | null;
}

// One flush of pending writes: every pair set and every key removed land together
// or not at all.
export interface StoreChanges {
  set: Record<string, string>;
  remove: string[];
}

export interface StorePort {
  load(): Promise<StoreSnapshot>;
  commit(changes: StoreChanges): Promise<void>;
  clear(): Promise<void>;
}

// The AI providers whose API keys the credential store keeps, one secret each.
export type KeyProvider = "gemini" | "chatgpt";

// One request to an outside service. Only https, or http on 127.0.0.1/localhost.
export interface HttpRequest {
  method: string;
  url: string;
  headers?: Record<string, string>;
  body?: string | null;
  // Attach this provider's stored key. It is added on the far side of the page
  // (the host) and only when the URL's origin is the provider's configured endpoint.
  withKeyOf?: KeyProvider;
}

// Any HTTP status is a response; only transport failures reject.
export interface HttpResponse {
  status: number;
  headers: Record<string, string>;
  body: string;
}

// The operating system's credential store. Both calls reject with a BridgeError of
// type "unavailable" when no credential store answers.
export interface SecretsPort {
  // The stored key, "" when there is none.
  get(provider: KeyProvider): Promise<string>;
  // An empty value removes the key.
  set(provider: KeyProvider, value: string): Promise<void>;
}

export interface Platform {
  readonly kind: "native" | "browser";
  readonly store: StorePort;
  readonly secrets: SecretsPort;
  openExternal(url: string): Promise<void>;
  greet(name: string): Promise<string>;
  http(request: HttpRequest): Promise<HttpResponse>;
  // A desktop notification; never asks for permission, rejects when none can be shown.
  notify(title: string, body: string): Promise<void>;
  // Resolves once every request already sent has been answered.
  flush(): Promise<void>;
}
