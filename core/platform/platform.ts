// What the user interface needs from the machine it runs on. Two implementations,
// chosen once at start: the native host's bridge, or a plain browser.
// Why the store kept its data aside at start: the database could not be read and the
// store started empty, or its log of the latest changes was damaged and a copy was kept.
export type RecoveryReason = "unreadable" | "damagedLog";

export interface StoreSnapshot {
  entries: Record<string, string>;
  // Name the data was kept aside under at this start, if any.
  recoveredFile: string | null;
  recoveredReason: RecoveryReason | null;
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

// Pictures kept apart from the records, named by the SHA-256 (hex) of their bytes.
// `put` resolves only once the bytes are durable, so a record written after it
// never names missing bytes.
export interface PictureBytes {
  mime: string;
  bytes: Uint8Array<ArrayBuffer>;
}

export interface PicturePort {
  // The picture's hash out.
  put(picture: PictureBytes): Promise<string>;
  remove(hashes: string[]): Promise<void>;
  list(): Promise<string[]>;
  // A URL an <img> can show; the thumbnail is the picture itself where none is made.
  urlOf(hash: string, size: "thumbnail" | "full"): Promise<string>;
  dataUrlOf(hash: string): Promise<string>;
}

// Files the user chooses through the system's own dialogs; the page never names a path.
export interface TextFile {
  // The chosen file's name, without its folder.
  name: string;
  text: string;
}

export interface FilePort {
  // A save dialog offering `suggestedName`; the text is written there as UTF-8.
  // Resolves false when the user cancels; rejects when the file cannot be written.
  saveText(file: { suggestedName: string; mimeType: string; text: string }): Promise<boolean>;
  // An open dialog showing files with these extensions (".json"); the chosen file read
  // as UTF-8, or null when the user cancels. A file over `maxBytes`, or one that is not
  // UTF-8 text, rejects with a BridgeError of type "refused" whose message says why.
  openText(options: { extensions: string[]; maxBytes: number }): Promise<TextFile | null>;
}

// Backup files the program keeps by itself in its own folder (automatic daily copies,
// copies taken before an import). Names are plain file names matching
// /^[A-Za-z0-9][A-Za-z0-9._-]{0,99}\.json$/; anything else rejects with a BridgeError
// of type "refused".
export interface BackupFileInfo {
  name: string;
  bytes: number;
  // Last modification, milliseconds since the epoch.
  modifiedAt: number;
}

export interface BackupPort {
  // Whether the copies outlive the program (false in a plain browser: kept for the session).
  readonly durable: boolean;
  // Written whole or not at all: a temporary file, synced, then renamed over the name,
  // so a failure (a full disk) leaves any older file of that name as it was. Rejects
  // with the cause in words.
  write(name: string, text: string): Promise<void>;
  // Newest first.
  list(): Promise<BackupFileInfo[]>;
  read(name: string): Promise<string>;
  // Removing a name that is not there is not an error.
  remove(names: string[]): Promise<void>;
  // Shows the folder in the system's file manager; rejects when there is none.
  openFolder(): Promise<void>;
}

export interface Platform {
  readonly kind: "native" | "browser";
  readonly store: StorePort;
  readonly secrets: SecretsPort;
  readonly pictures: PicturePort;
  readonly files: FilePort;
  readonly backups: BackupPort;
  openExternal(url: string): Promise<void>;
  greet(name: string): Promise<string>;
  http(request: HttpRequest): Promise<HttpResponse>;
  // A desktop notification; never asks for permission, rejects when none can be shown.
  notify(title: string, body: string): Promise<void>;
  // Resolves once every request already sent has been answered.
  flush(): Promise<void>;
}
