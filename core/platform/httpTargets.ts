const LOOPBACK_HOSTS = new Set(["127.0.0.1", "localhost"]);

// Why the URL may not be requested, or null: services over https, plain http
// only on this machine's loopback (local test servers).
export function httpRefusal(url: string): string | null {
  let parsed: URL;
  try {
    parsed = new URL(url);
  } catch {
    return "not an absolute http or https URL";
  }
  if (parsed.protocol === "https:" && parsed.hostname !== "") return null;
  if (parsed.protocol === "http:" && LOOPBACK_HOSTS.has(parsed.hostname)) return null;
  return "only https, or http on 127.0.0.1 and localhost, may be requested";
}
