// A stored value is either the encoded form (Base64 of the compact JSON text, one
// byte per character) or plain JSON. Readers accept both.

// eslint-disable-next-line no-control-regex -- U+0000 belongs to the range being tested
const LATIN1_ONLY = /^[\u0000-\u00ff]*$/;

function compactJson(value: unknown): string {
  const json = JSON.stringify(value);
  if (json === undefined) throw new TypeError("Value cannot be serialised as JSON");
  return json;
}

export function encodeRecord(value: unknown): string | undefined {
  try {
    return btoa(compactJson(value));
  } catch (error) {
    console.error("Failed to encode data:", error);
    return undefined;
  }
}

export function decodeRecord(text: string): unknown | undefined {
  try {
    return JSON.parse(atob(text));
  } catch (error) {
    console.warn("Failed to decode data, attempting direct parse:", error);
  }
  try {
    return JSON.parse(text);
  } catch (error) {
    console.error("Failed to parse data directly:", error);
    return undefined;
  }
}

// The text written for a record. Base64 over bytes cannot hold a character above
// U+00FF, so such a record is kept as plain JSON rather than damaged or dropped.
export function storedRecordText(value: unknown): string | undefined {
  let json: string;
  try {
    json = compactJson(value);
  } catch (error) {
    console.error("Failed to encode data:", error);
    return undefined;
  }
  return LATIN1_ONLY.test(json) ? btoa(json) : json;
}
