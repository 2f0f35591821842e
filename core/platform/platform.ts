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

export interface Platform {
  readonly kind: "native" | "browser";
  readonly store: StorePort;
  openExternal(url: string): Promise<void>;
  greet(name: string): Promise<string>;
  // Resolves once every request already sent has been answered.
  flush(): Promise<void>;
}
