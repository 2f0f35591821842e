import { describe, expect, it } from "vitest";
import { renderChatMarkdown } from "./chatMarkdown";

const LIST = '<ul class="list-disc list-inside space-y-1">';
const HEADING = '<h3 class="text-lg font-semibold">';

describe("renderChatMarkdown", () => {
  it.each([
    ["bold and italic", "a **big** and *small* word", "<p>a <strong>big</strong> and <em>small</em> word</p>"],
    ["bold is the shortest match", "**a** b **c**", "<p><strong>a</strong> b <strong>c</strong></p>"],
    ["emphasis never spans lines", "**a\nb**", "<p>**a<br />b**</p>"],
    ["a lone asterisk pair stays", "5 ** 2", "<p>5 ** 2</p>"],
    ["line breaks inside a paragraph", "one\ntwo", "<p>one<br />two</p>"],
    ["blocks at blank lines, white space between", "one\n  \t\ntwo", "<p>one</p><p>two</p>"],
    ["a list block", "- Apples\n- **Pears**", `${LIST}<li>Apples</li><li>**Pears**</li></ul>`],
    ["indented markers; lines without a marker stay items", "  - a\nplain", `${LIST}<li>a</li><li>plain</li></ul>`],
    ["a hyphen without a blank is no list", "-5 kg", "<p>-5 kg</p>"],
    ["a heading keeps its line breaks", "# Plan\n*day* one", `${HEADING}Plan\n<em>day</em> one</h3>`],
    ["two hash signs make a paragraph", "## Plan", "<p>## Plan</p>"],
    ["a heading after a list", "- a\n\n# T", `${LIST}<li>a</li></ul>${HEADING}T</h3>`],
  ])("%s", (_label, text, html) => {
    expect(renderChatMarkdown(text)).toBe(html);
  });

  it("shows HTML in the text as literal characters", () => {
    expect(renderChatMarkdown(`<img src=x onerror="alert('1')"> & **<b>**`)).toBe(
      "<p>&lt;img src=x onerror=&quot;alert(&#x27;1&#x27;)&quot;&gt; &amp; <strong>&lt;b&gt;</strong></p>",
    );
  });
});
