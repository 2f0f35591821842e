// Reading the ASCII release of the USDA food-composition tables: one record per line
// (CRLF, LF tolerated), fields separated by "^", text fields enclosed in "~", an empty
// numeric field meaning "no value". The files are Latin-1 ("µg" in the nutrient units).

// Latin-1 maps every byte to the code point of the same number, so no decoder can fail.
export function decodeLatin1(bytes: Uint8Array): string {
  let text = "";
  const chunk = 0x8000;
  for (let start = 0; start < bytes.length; start += chunk) {
    text += String.fromCharCode(...bytes.subarray(start, start + chunk));
  }
  return text;
}

// The fields of one record, text fields without their tildes. A "^" inside a tilde
// field is part of the text, not a separator.
export function splitRecord(line: string): string[] {
  const fields: string[] = [];
  let at = 0;
  for (;;) {
    if (line[at] === "~") {
      const close = closingTilde(line, at + 1);
      fields.push(line.slice(at + 1, close));
      at = close + 1;
      if (at < line.length && line[at] !== "^") throw new Error(`Text after a closing "~" in: ${line}`);
    } else {
      const next = line.indexOf("^", at);
      const end = next < 0 ? line.length : next;
      fields.push(line.slice(at, end));
      at = end;
    }
    if (at >= line.length) return fields;
    at += 1; // past the "^"
  }
}

// The tilde that ends a text field: one followed by "^" or by the end of the line, so
// a stray "~" inside the text does not cut it short.
function closingTilde(line: string, from: number): number {
  for (let at = line.indexOf("~", from); at >= 0; at = line.indexOf("~", at + 1)) {
    if (at + 1 === line.length || line[at + 1] === "^") return at;
  }
  throw new Error(`Unclosed "~" in: ${line}`);
}

// Every non-empty record of a file's text.
export function parseRecords(text: string): string[][] {
  return text
    .split(/\r?\n/)
    .filter((line) => line.trim() !== "")
    .map(splitRecord);
}

// An empty field is "no value" (null), never 0. Anything else must be a number: a
// malformed table should stop the build rather than feed wrong figures to the log.
export function readNumber(field: string): number | null {
  const trimmed = field.trim();
  if (trimmed === "") return null;
  const value = Number(trimmed);
  if (!Number.isFinite(value)) throw new Error(`Not a number: "${field}"`);
  return value;
}
