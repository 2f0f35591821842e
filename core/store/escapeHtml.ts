const ENTITIES: Record<string, string> = {
  "&": "&amp;",
  "<": "&lt;",
  ">": "&gt;",
  '"': "&quot;",
  "'": "&#x27;",
  "/": "&#x2F;",
};

export function escapeHtml<T>(value: T): T | string {
  if (typeof value !== "string") return value;
  return value.replace(/[&<>"'/]/g, (ch) => ENTITIES[ch]);
}
