import { describe, expect, it } from "vitest";
import { escapeHtml, unescapeHtml } from "./escapeHtml";

it.each([
  ["a/b<c>", "a&#x2F;b&lt;c&gt;"],
  [`Tom & "Jerry's"`, "Tom &amp; &quot;Jerry&#x27;s&quot;"],
  ["&amp;", "&amp;amp;"],
  ["plain", "plain"],
  [42, 42],
  [null, null],
])("escapeHtml(%j) → %j", (input, expected) => {
  expect(escapeHtml(input)).toBe(expected);
});

describe("unescapeHtml", () => {
  it.each(["Take vitamins & fish oil", `<b>"it's" 1/2</b>`, "&amp; stays literal", "plain"])(
    "gives back what escapeHtml was given: %s",
    (text) => expect(unescapeHtml(escapeHtml(text) as string)).toBe(text),
  );

  it("decodes each entity once only", () => {
    expect(unescapeHtml("&amp;lt;")).toBe("&lt;");
  });
});
