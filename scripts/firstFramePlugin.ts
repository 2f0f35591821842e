// Lets the window's first frame show the splash while the start script is still loading:
// the splash is written into the entry document, the stylesheet is carried inside it (one
// request less before anything can be drawn), and the start script is asked for only once
// that frame is drawn, so that parsing it does not hold the frame back.
import { createElement } from "react";
import { renderToStaticMarkup } from "react-dom/server";
import type { IndexHtmlTransformContext, Plugin } from "vite";
import { Splash } from "../core/shell/Splash.tsx";
import { GENERIC_START_FAILURE, START_FAILURE_STYLE } from "../ui/startNotices.ts";

const ROOT_ELEMENT = '<div id="root"></div>';
// Marks the splash as the document's own: the start script's first render replaces it,
// so tests can tell whether that script has drawn yet.
export const STATIC_SPLASH_ATTRIBUTE = "data-static-splash";
const STYLESHEET_LINK = /<link rel="stylesheet"(?: crossorigin)? href="\/([^"]+\.css)">/g;
const ENTRY_SCRIPT = /<script type="module"(?: crossorigin)? src="([^"]+)"><\/script>/g;

export function withStaticSplash(html: string): string {
  if (!html.includes(ROOT_ELEMENT)) throw new Error(`the entry document has no empty ${ROOT_ELEMENT}`);
  // Before the records are read there are no background preferences: the default is drawn.
  const splash = renderToStaticMarkup(createElement(Splash, { preferences: null }));
  return html.replace(ROOT_ELEMENT, () => `<div id="root"><div ${STATIC_SPLASH_ATTRIBUTE}="">${splash}</div></div>`);
}

// `stylesheets` maps a stylesheet's file name in the bundle to its text; `inlined` names
// those now carried by the document.
export function withInlineStylesheets(html: string, stylesheets: ReadonlyMap<string, string>): { html: string; inlined: string[] } {
  const inlined: string[] = [];
  const replaced = html.replace(STYLESHEET_LINK, (_, fileName: string) => {
    const text = stylesheets.get(fileName);
    if (text === undefined) throw new Error(`the stylesheet ${fileName} is not in the bundle`);
    if (/<\/style/i.test(text)) throw new Error(`the stylesheet ${fileName} would end the element carrying it`);
    inlined.push(fileName);
    return `<style>${text}</style>`;
  });
  return { html: replaced, inlined };
}

// Two paths in: the first frame, or a timer where no frame comes (a window opened hidden).
export function withEntryAfterFirstFrame(html: string): string {
  const found = [...html.matchAll(ENTRY_SCRIPT)];
  if (found.length !== 1) throw new Error(`expected one start script in the entry document, found ${found.length}`);
  const [tag, source] = found[0];
  const failure = JSON.stringify(GENERIC_START_FAILURE);
  const loader =
    `<script type="module">let started = false;` +
    `const start = () => { if (started) return; started = true;` +
    ` import(${JSON.stringify(source)}).catch((error) => { console.error("Failed to start Fenruda:", error);` +
    ` const message = document.createElement("p"); message.setAttribute("role", "alert");` +
    ` message.style.cssText = ${JSON.stringify(START_FAILURE_STYLE)};` +
    ` message.textContent = ${failure}; document.getElementById("root").replaceChildren(message); }); };` +
    `requestAnimationFrame(() => setTimeout(start)); setTimeout(start, 200);</script>`;
  return html.replace(tag, () => loader);
}

function inlineBuiltStylesheets(html: string, context: IndexHtmlTransformContext): string {
  const bundle = context.bundle;
  if (!bundle) return html;
  const stylesheets = new Map<string, string>();
  for (const [fileName, output] of Object.entries(bundle)) {
    if (output.type === "asset" && fileName.endsWith(".css")) stylesheets.set(fileName, String(output.source));
  }
  const { html: inlinedHtml, inlined } = withInlineStylesheets(html, stylesheets);
  // Carried by the document now; the executable need not hold them twice.
  for (const fileName of inlined) delete bundle[fileName];
  return inlinedHtml;
}

export function firstFramePlugin(): Plugin[] {
  return [
    { name: "fenruda-static-splash", transformIndexHtml: withStaticSplash },
    {
      name: "fenruda-first-frame",
      apply: "build",
      transformIndexHtml: {
        order: "post",
        handler: (html, context) => withEntryAfterFirstFrame(inlineBuiltStylesheets(html, context)),
      },
    },
  ];
}
