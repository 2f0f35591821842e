import { describe, expect, it } from "vitest";
import { escapeHtml } from "../store/escapeHtml";
import { unescapeHtml } from "./unescapeHtml";

describe("unescapeHtml", () => {
  it.each(["Take vitamins & fish oil", `<b>"it's" 1/2</b>`, "&amp; stays literal", "plain"])(
    "gives back what escapeHtml was given: %s",
    (text) => expect(unescapeHtml(escapeHtml(text) as string)).toBe(text),
  );

  it("decodes each entity once only", () => {
    expect(unescapeHtml("&amp;lt;")).toBe("&lt;");
  });
});
