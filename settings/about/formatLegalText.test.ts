import { describe, expect, it } from "vitest";
import { formatLegalText } from "./formatLegalText";

describe("formatLegalText", () => {
  it.each([
    ["**Title**", "<strong>Title</strong>"],
    ["a **b** c **d**", "a <strong>b</strong> c <strong>d</strong>"],
    ["**one** and **two**", "<strong>one</strong> and <strong>two</strong>"],
    ["line one\nline two", "line one<br>line two"],
    ["crlf\r\nline", "crlf<br>line"],
    ["\n\n  padded  \n", "padded"],
    ["an ** unmatched", "an ** unmatched"],
  ])("%j becomes %j", (text, html) => {
    expect(formatLegalText(text)).toBe(html);
  });

  it("escapes mark-up in the text before adding its own tags", () => {
    expect(formatLegalText('**<img src=x onerror="alert(1)">**')).toBe(
      "<strong>&lt;img src=x onerror=&quot;alert(1)&quot;&gt;</strong>",
    );
  });
});
