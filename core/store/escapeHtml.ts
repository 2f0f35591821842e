// Stored text: names and notes a person typed are stored with six characters replaced
// by HTML entities (backups and friend cards carry that form). React escapes what it
// draws by itself, so text is turned back with unescapeHtml before it is shown or
// edited, and escaped again, once, when it is stored.
const ENTITIES: Record<string, string> = {
  "&": "&amp;",
  "<": "&lt;",
  ">": "&gt;",
  '"': "&quot;",
  "'": "&#x27;",
  "/": "&#x2F;",
};

const CHARACTERS: Record<string, string> = Object.fromEntries(Object.entries(ENTITIES).map(([character, entity]) => [entity, character]));

export function escapeHtml<T>(value: T): T | string {
  if (typeof value !== "string") return value;
  return value.replace(/[&<>"'/]/g, (ch) => ENTITIES[ch]);
}

// The text as it was typed; each entity is decoded once only.
export function unescapeHtml(text: string): string {
  return text.replace(/&(?:amp|lt|gt|quot|#x27|#x2F);/g, (entity) => CHARACTERS[entity]);
}
