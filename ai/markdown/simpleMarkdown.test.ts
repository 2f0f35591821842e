import { describe, expect, it } from "vitest";
import { renderSimpleMarkdown } from "./simpleMarkdown";

const H = "text-teal-300";
const render = (text: string) => renderSimpleMarkdown(text, { headingClass: H });
const item = (html: string) => `<ul class="my-1 list-inside list-disc"><li>${html}</li></ul>`;

describe("renderSimpleMarkdown", () => {
  it.each([
    ["markup in the reply stays literal text", `<img src=x onerror="alert(1)">`, "&lt;img src=x onerror=&quot;alert(1)&quot;&gt;"],
    ["an escaped heading marker is not a heading", "<h3>x</h3>", "&lt;h3&gt;x&lt;&#x2F;h3&gt;"],
    ["bold", "a **Pasta** b", "a <strong>Pasta</strong> b"],
    ["bold never spans an asterisk", "**a*b**", "**a*b**"],
    ["bold inside a heading", "### **Curry** night", `<h3 class="${H}"><strong>Curry</strong> night</h3>`],
    ["heading takes the rest of its line", "### Omelette\nEggs", `<h3 class="${H}">Omelette</h3><br>Eggs`],
    ["#### is not a heading", "#### Deep", "#### Deep"],
    ["each item its own list, its line break eaten", "- eggs\n- milk\nDone", `${item("eggs")}${item("milk")}Done`],
    ["an item on the last line", "Use:\n- flour", `Use:<br>${item("flour")}`],
    ["bold label in an item", "- **Favorite Foods:** rice", item("<strong>Favorite Foods:</strong> rice")],
    ["a dash inside a sentence stays text", "1500 - 1800 kcal", "1500 - 1800 kcal"],
    ["a hyphen without a blank is no item", "-5 kg\ngluten-free", "-5 kg<br>gluten-free"],
    ["remaining line breaks", "a\n\nb", "a<br><br>b"],
    ["numbered lines stay plain", "1.  **Top Priority:** water", "1.  <strong>Top Priority:</strong> water"],
  ])("%s", (_, text, html) => {
    expect(render(text)).toBe(html);
  });

  it("uses the caller's heading class", () => {
    expect(renderSimpleMarkdown("### Tips", { headingClass: "text-xl font-bold text-teal-400" })).toBe(
      '<h3 class="text-xl font-bold text-teal-400">Tips</h3>',
    );
  });
});
