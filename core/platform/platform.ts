// What the user interface needs from the machine it runs on. Two implementations,
// chosen once at start: the native host's bridge, or a plain browser.
export interface StoreSnapshot {
  entries: Record<string, string>;
  // Name the unreadable database was kept aside under at this start, if any.
  recoveredFile: string | null;
}

export interface StorePort {
  load(): Promise<StoreSnapshot>;
  set(key: string, value: string): Promise<void>;
  remove(key: string): Promise<void>;
  clear(): Promise<void>;
}

// One request to an outside service. Only https, or http on 127.0.0.1/localhost.
export interface HttpRequest {
  method: string;
  url: string;
  headers?: Record<string, string>;
  body?: string | null;
}

// Any HTTP status is a response; only transport failures reject.
export interface HttpResponse {
  status: number;
  headers: Record<string, string>;
  body: string;
}

export interface Platform {
  readonly kind: "native" | "browser";
  readonly store: StorePort;
  openExternal(url: string): Promise<void>;
  greet(name: string): Promise<string>;
  http(request: HttpRequest): Promise<HttpResponse>;
  // A desktop notification; never asks for permission, rejects when none can be shown.
  notify(title: string, body: string): Promise<void>;
  // Resolves once every request already sent has been answered.
  flush(): Promise<void>;
}
