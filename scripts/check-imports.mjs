#!/usr/bin/env node
// Keeps the layers apart: core/ imports no other folder of the page, and no two top folders of the
// page import each other in a circle. Prints every offending import and exits 1.
// Tests (and their testSupport files) may also import the composition root ui/app/,
// so that they can render with the real assembled app; that edge is left out here.
import { readdirSync, readFileSync, statSync } from "node:fs";
import { dirname, join, relative, resolve, sep } from "node:path";
import { fileURLToPath } from "node:url";

const FOLDERS = ["core", "ui", "nutrition", "fitness", "social", "ai", "dashboard", "settings"];
const SOURCE = /\.(ts|tsx|mts|js|jsx|mjs)$/;
const TEST = /(\.test\.[a-z]+|(^|\/)testSupport\.[a-z]+)$/;
const COMPOSITION_ROOT = "ui/app/";
// import … from "x", export … from "x", import "x", import("x") (also inside typeof), vi.mock("x").
const SPECIFIER = /\b(?:from|import|mock)\s*\(?\s*["']([^"']+)["']/g;

function sourceFiles(root, folder) {
  const start = join(root, folder);
  let stats;
  try {
    stats = statSync(start);
  } catch {
    return [];
  }
  if (!stats.isDirectory()) return [];
  const found = [];
  const walk = (dir) => {
    for (const entry of readdirSync(dir, { withFileTypes: true })) {
      if (entry.name === "node_modules" || entry.name.startsWith(".")) continue;
      const path = join(dir, entry.name);
      if (entry.isDirectory()) walk(path);
      else if (SOURCE.test(entry.name) && !entry.name.endsWith(".d.ts")) found.push(path);
    }
  };
  walk(start);
  return found;
}

const posix = (path) => path.split(sep).join("/");
const topFolder = (path) => path.split("/")[0];

// Every relative import of the page's folders, once per pair: { from, to } relative to the root.
export function collectImports(root) {
  const imports = [];
  const seen = new Set();
  for (const folder of FOLDERS) {
    for (const file of sourceFiles(root, folder)) {
      const text = readFileSync(file, "utf8");
      for (const match of text.matchAll(SPECIFIER)) {
        const specifier = match[1];
        if (!specifier.startsWith(".")) continue;
        const from = posix(relative(root, file));
        const to = posix(relative(root, resolve(dirname(file), specifier)));
        if (seen.has(`${from} ${to}`)) continue;
        seen.add(`${from} ${to}`);
        imports.push({ from, to });
      }
    }
  }
  return imports;
}

function coreProblems(imports) {
  return imports
    .filter(({ from, to }) => topFolder(from) === "core" && topFolder(to) !== "core" && FOLDERS.includes(topFolder(to)))
    .map(({ from, to }) => `${from} imports ${to} (core may import only core)`);
}

// Tarjan's strongly connected components over the folder graph.
function components(graph) {
  let index = 0;
  const order = new Map();
  const low = new Map();
  const stack = [];
  const onStack = new Set();
  const found = [];
  const visit = (node) => {
    order.set(node, index);
    low.set(node, index);
    index += 1;
    stack.push(node);
    onStack.add(node);
    for (const next of graph.get(node) ?? []) {
      if (!order.has(next)) {
        visit(next);
        low.set(node, Math.min(low.get(node), low.get(next)));
      } else if (onStack.has(next)) {
        low.set(node, Math.min(low.get(node), order.get(next)));
      }
    }
    if (low.get(node) !== order.get(node)) return;
    const component = [];
    let member;
    do {
      member = stack.pop();
      onStack.delete(member);
      component.push(member);
    } while (member !== node);
    found.push(component);
  };
  for (const node of graph.keys()) if (!order.has(node)) visit(node);
  return found;
}

function cycleProblems(imports) {
  const edges = imports.filter(({ from, to }) => {
    const source = topFolder(from);
    const target = topFolder(to);
    if (source === target || source === "core" || target === "core" || !FOLDERS.includes(target)) return false;
    return !(TEST.test(from) && to.startsWith(COMPOSITION_ROOT));
  });
  const graph = new Map();
  for (const { from, to } of edges) {
    const source = topFolder(from);
    if (!graph.has(source)) graph.set(source, new Set());
    graph.get(source).add(topFolder(to));
  }
  const problems = [];
  for (const component of components(graph)) {
    if (component.length < 2) continue;
    const members = new Set(component);
    problems.push(`import cycle between ${[...members].sort().join(", ")}:`);
    for (const { from, to } of edges) {
      if (members.has(topFolder(from)) && members.has(topFolder(to))) problems.push(`  ${from} imports ${to}`);
    }
  }
  return problems;
}

export function importProblems(root) {
  const imports = collectImports(root);
  return [...coreProblems(imports), ...cycleProblems(imports)];
}

if (process.argv[1] && resolve(process.argv[1]) === fileURLToPath(import.meta.url)) {
  const root = resolve(process.argv[2] ?? join(dirname(fileURLToPath(import.meta.url)), ".."));
  const problems = importProblems(root);
  if (problems.length > 0) {
    console.error(problems.join("\n"));
    process.exit(1);
  }
  console.log("Imports keep their layers: core imports only core, and no folders import each other in a circle.");
}
