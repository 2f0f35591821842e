export interface SimpleMarkdownStyle {
  // Classes of the heading made from a "### " line.
  headingClass: string;
}

// Escape first, then "### " headings, **bold**, "- " items (each its own list) and line breaks.
export function renderSimpleMarkdown(text: string, style: SimpleMarkdownStyle): string {
  void text; void style;
  throw new Error("not built yet");
}
