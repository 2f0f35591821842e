// XPath locators by what a user sees: visible text, accessible label, placeholder.
// WebKitWebDriver finds elements by XPath or CSS only, so these stand in for roles.

// A text as an XPath string literal, whatever quotes it holds.
export function literal(text: string): string {
  if (!text.includes("'")) return `'${text}'`;
  if (!text.includes('"')) return `"${text}"`;
  return `concat(${text.split("'").map((part) => `'${part}'`).join(`, "'", `)})`;
}

// A button named by its text or its aria-label, below `scope` (the whole page by default).
export const button = (name: string, scope = "") =>
  `${scope}//button[normalize-space()=${literal(name)} or @aria-label=${literal(name)}]`;

export const navigation = (name: string) => `//nav[@aria-label=${literal(name)}]`;

// A dialog titled so (its heading names it).
export const dialog = (title: string) => `//div[@role='dialog'][.//h2[normalize-space()=${literal(title)}]]`;

// A text field or box by its placeholder.
export const byPlaceholder = (placeholder: string, scope = "") =>
  `${scope}//*[self::input or self::textarea][@placeholder=${literal(placeholder)}]`;

// A control by its aria-label, or a field inside a <label> that begins with this text.
export const byLabel = (label: string, scope = "") =>
  `${scope}//*[@aria-label=${literal(label)}] | ${scope}//label[normalize-space(text())=${literal(label)}]//*[self::input or self::select or self::textarea]`;
