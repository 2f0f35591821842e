import { expect, it } from "vitest";
import { escapeHtml } from "./escapeHtml";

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
