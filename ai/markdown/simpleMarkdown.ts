import { escapeHtml } from "../../core/store/escapeHtml";

export interface SimpleMarkdownStyle {
  // Classes of the heading made from a "### " line.
  headingClass: string;
}

const LIST_CLASS = "my-1 list-inside list-disc";

// Escape first, so nothing in the reply can become markup; then **bold**, "### "
// headings, "- " items (each its own list, eating its line break) and line breaks.
// Bold and headings do not interact, so this serves callers that name them in
// either order.
// Headings and items count only at the start of a line: a dash inside a sentence
// ("1500 - 1800 kcal") stays text.
export function renderSimpleMarkdown(text: string, style: SimpleMarkdownStyle): string {
  return String(escapeHtml(text))
    .replace(/\*\*([^*]+)\*\*/g, "<strong>$1</strong>")
    .replace(/^[ \t]*### (.*)$/gm, (_, rest: string) => `<h3 class="${style.headingClass}">${rest}</h3>`)
    .replace(/^[ \t]*-[ \t]+(.*)(?:\n|$)/gm, `<ul class="${LIST_CLASS}"><li>$1</li></ul>`)
    .replace(/\n/g, "<br>");
}
