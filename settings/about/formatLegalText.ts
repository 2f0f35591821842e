import { escapeHtml } from "../../core/store/escapeHtml";

// Turns the small legal mark-up into HTML: the text is escaped first, so only the
// bold passages and line breaks made here can become tags.
export function formatLegalText(text: string): string {
  return String(escapeHtml(text.trim()))
    .replace(/\*\*([\s\S]+?)\*\*/g, "<strong>$1</strong>")
    .replace(/\r?\n/g, "<br>");
}
