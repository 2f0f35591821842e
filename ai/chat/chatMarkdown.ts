import { escapeHtml } from "../../core/store/escapeHtml";

const BLOCK_BREAK = /\n\s*\n/;
const LIST_MARKER = /^\s*-\s/;

function listHtml(block: string): string {
  const items = block.split("\n").map((line) => `<li>${line.replace(LIST_MARKER, "")}</li>`);
  return `<ul class="list-disc list-inside space-y-1">${items.join("")}</ul>`;
}

function textHtml(block: string): string {
  const styled = block.replace(/\*\*(.+?)\*\*/g, "<strong>$1</strong>").replace(/\*(.+?)\*/g, "<em>$1</em>");
  if (styled.startsWith("# ")) return `<h3 class="text-lg font-semibold">${styled.slice(2)}</h3>`;
  return `<p>${styled.replace(/\n/g, "<br />")}</p>`;
}

// Message text to HTML. The text is escaped first, so only the tags made here exist;
// patterns never span lines, so a stray asterisk cannot swallow the rest of a reply.
export function renderChatMarkdown(text: string): string {
  return String(escapeHtml(text))
    .split(BLOCK_BREAK)
    .map((block) => (LIST_MARKER.test(block) ? listHtml(block) : textHtml(block)))
    .join("");
}
