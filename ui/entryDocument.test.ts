// The built entry document: the splash drawn without the start script, the stylesheet
// inside it, and the start script asked for by a loader that names a file really built.
import { existsSync, mkdtempSync, readdirSync, readFileSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join, resolve } from "node:path";
import { build } from "vite";
import { afterAll, beforeAll, describe, expect, it } from "vitest";
import { withInlineStylesheets, withStaticSplash } from "../scripts/firstFramePlugin";

const root = resolve(import.meta.dirname, "..");

describe("the built entry document", () => {
  let outDir: string;
  let html: string;

  beforeAll(async () => {
    outDir = mkdtempSync(join(tmpdir(), "fenruda-entry-"));
    await build({ configFile: join(root, "vite.config.ts"), logLevel: "silent", build: { outDir, emptyOutDir: true } });
    html = readFileSync(join(outDir, "index.html"), "utf8");
  }, 120_000);

  afterAll(() => rmSync(outDir, { recursive: true, force: true }));

  it("shows the splash before any script runs", () => {
    const rootElement = html.slice(html.indexOf('<div id="root">'));
    expect(rootElement).toContain('<p role="status" class="mt-5 text-lg font-medium text-gray-200">Loading Fenruda...</p>');
  });

  it("carries its stylesheet, and no stylesheet is left to fetch", () => {
    expect(html).not.toMatch(/<link[^>]+stylesheet/);
    expect(html).toMatch(/<style>[^<]*\.fixed\{position:fixed\}/);
    expect(readdirSync(join(outDir, "assets")).filter((name) => name.endsWith(".css"))).toEqual([]);
  });

  it("loads the start script that was built, through one loader", () => {
    const scripts = [...html.matchAll(/<script\b[^>]*>/g)].map(([tag]) => tag);
    expect(scripts).toEqual(['<script type="module">']);
    const imported = [...html.matchAll(/import\("([^"]+)"\)/g)].map(([, path]) => path);
    expect(imported).toHaveLength(1);
    expect(imported[0]).toMatch(/^\/assets\/index-[\w-]+\.js$/);
    expect(existsSync(join(outDir, imported[0]))).toBe(true);
  });
});

describe("the entry document's refusals", () => {
  it.each([
    ["no empty root element", () => withStaticSplash("<body><main></main></body>")],
    ["a stylesheet the bundle lacks", () => withInlineStylesheets('<link rel="stylesheet" crossorigin href="/assets/a.css">', new Map())],
    [
      "a stylesheet that would close its element",
      () => withInlineStylesheets('<link rel="stylesheet" crossorigin href="/assets/a.css">', new Map([["assets/a.css", "a{content:'</style>'}"]])),
    ],
  ])("%s stops the build", (_, transform) => {
    expect(transform).toThrow();
  });
});
