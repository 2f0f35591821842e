// @vitest-environment jsdom
import { afterEach, describe, expect, it } from "vitest";
import { opensCustomMenu } from "./contextMenuTrigger";

const page = `
  <main>
    <p id="plain">Some text</p>
    <input id="input" />
    <textarea id="textarea"></textarea>
    <select id="select"><option>One</option></select>
    <div id="editable" contenteditable="true"><span id="inEditable">x</span></div>
    <div id="notEditable" contenteditable="false">x</div>
    <div data-no-context="true"><button id="inWindow">Ok</button></div>
  </main>`;

describe("opensCustomMenu", () => {
  afterEach(() => {
    document.body.innerHTML = "";
  });

  it.each([
    ["plain text", "plain", "", true],
    ["an input", "input", "", false],
    ["a text area", "textarea", "", false],
    ["a select", "select", "", false],
    ["inside an editable block", "inEditable", "", false],
    ["a block marked not editable", "notEditable", "", true],
    ["inside a window", "inWindow", "", false],
    ["plain text while text is selected", "plain", "Some", false],
    ["plain text with only blanks selected", "plain", "  ", true],
  ])("on %s: %s", (_label, id, selected, expected) => {
    document.body.innerHTML = page;
    expect(opensCustomMenu(document.getElementById(id), selected)).toBe(expected);
  });

  it("follows a text node to its element", () => {
    document.body.innerHTML = page;
    const inPlain = document.getElementById("plain")!.firstChild;
    expect(opensCustomMenu(inPlain)).toBe(true);
    const inEditable = document.getElementById("inEditable")!.firstChild;
    expect(opensCustomMenu(inEditable)).toBe(false);
  });
});
