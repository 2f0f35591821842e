// Checks the native code with clang-format (layout) and clang-tidy (host/.clang-tidy)
// over host/src, host/tests, host/tools and bench. Fails on any finding.
//
//   node host/tools/check-style.mjs [--junit <file>]
//
// clang-tidy needs the compile database of a configured build (build/host) and takes
// seconds per file, so a clean verdict is kept under build/host/tidy-cache, keyed on
// everything that can change it: the tool, its settings, the compile command, the file
// and every header it includes (from the compiler's dependency file of the last build;
// without one, every header of the project).
import { spawn, spawnSync } from "node:child_process";
import { createHash } from "node:crypto";
import { existsSync, mkdirSync, readFileSync, readdirSync, rmSync, writeFileSync } from "node:fs";
import { dirname, join, relative } from "node:path";
import { fileURLToPath } from "node:url";

const root = join(dirname(fileURLToPath(import.meta.url)), "../..");
const build = join(root, "build/host");
const cacheDir = join(build, "tidy-cache");
const jobs = Number(process.env.JOBS ?? 2);
const checkedFolders = ["host/src", "host/tests", "host/tools", "bench"];
const sourceFile = /\.(c|cc|cpp|h|hpp)$/;

function filesUnder(folder) {
  if (!existsSync(folder)) return [];
  return readdirSync(folder, { withFileTypes: true, recursive: true })
    .filter((entry) => entry.isFile() && sourceFile.test(entry.name))
    .map((entry) => join(entry.parentPath ?? entry.path, entry.name))
    .filter((file) => !file.includes("/fixtures/"))
    .sort();
}

function checkFormat(files) {
  const run = spawnSync("clang-format", ["--dry-run", "--Werror", `--style=file:${join(root, "host/.clang-format")}`, ...files], {
    encoding: "utf8",
  });
  if (run.error) return { ok: false, report: `clang-format could not run: ${run.error.message}` };
  const badFiles = [...new Set([...run.stderr.matchAll(/^(\S+?):\d+:\d+: error/gm)].map((m) => relative(root, m[1])))];
  const report = badFiles.length ? `not formatted (run clang-format -i on them):\n  ${badFiles.join("\n  ")}` : run.stderr.trim();
  return { ok: run.status === 0, report };
}

function hash(...parts) {
  const digest = createHash("sha256");
  for (const part of parts) digest.update(part).update("\0");
  return digest.digest("hex");
}

// Lines clang-tidy prints about itself rather than about the code.
const toolChatter = /^(\d+ warnings? (and \d+ errors? )?generated\.|Suppressed \d+ warnings|Use -header-filter)/;

function tidyOnce(entry, key) {
  return new Promise((done) => {
    const child = spawn("clang-tidy", ["-p", build, "--quiet", "--warnings-as-errors=*", entry.file], { stdio: ["ignore", "pipe", "pipe"] });
    let output = "";
    child.stdout.on("data", (chunk) => (output += chunk));
    child.stderr.on("data", (chunk) => (output += chunk));
    child.on("error", (error) => done({ ok: false, output: `clang-tidy could not run: ${error.message}` }));
    child.on("close", (status) => {
      const findings = output.split("\n").filter((line) => !toolChatter.test(line));
      const verdict = { ok: status === 0, output: findings.join("\n").trim() };
      // Only a clean verdict is kept: a failure may come from the build's state.
      if (verdict.ok) writeFileSync(join(cacheDir, key), JSON.stringify(verdict));
      done(verdict);
    });
  });
}

const fileHashes = new Map();
function fileHash(file) {
  if (!fileHashes.has(file)) fileHashes.set(file, existsSync(file) ? hash(file, readFileSync(file)) : `${file} missing`);
  return fileHashes.get(file);
}

// The files the compiler read for this entry at the last build, or null.
function dependencies(entry) {
  const object = (entry.command ?? "").match(/\s-o\s+(\S+)/)?.[1] ?? entry.output;
  const depfile = object && join(entry.directory, `${object}.d`);
  if (!depfile || !existsSync(depfile)) return null;
  const text = readFileSync(depfile, "utf8").replace(/\\\n/g, " ");
  return text.slice(text.indexOf(":") + 1).split(/\s+/).filter(Boolean);
}

function cacheKey(entry, shared, projectHeaders) {
  const read = dependencies(entry) ?? [entry.file, ...projectHeaders];
  return hash(shared, entry.command ?? JSON.stringify(entry.arguments), ...read.map(fileHash));
}

async function checkTidy() {
  const database = join(build, "compile_commands.json");
  if (!existsSync(database)) return { ok: false, report: `${relative(root, database)} is missing: configure the host first (make host)` };
  const inFolders = (file) => checkedFolders.some((folder) => file.startsWith(join(root, folder) + "/"));
  const entries = JSON.parse(readFileSync(database, "utf8")).filter((entry) => inFolders(entry.file));
  const version = spawnSync("clang-tidy", ["--version"], { encoding: "utf8" }).stdout ?? "";
  const shared = hash(version, readFileSync(join(root, "host/.clang-tidy")));
  const projectHeaders = checkedFolders.flatMap((folder) => filesUnder(join(root, folder))).filter((file) => /\.(h|hpp)$/.test(file));
  mkdirSync(cacheDir, { recursive: true });
  const verdicts = new Array(entries.length);
  let next = 0;
  let ran = 0;
  const worker = async () => {
    for (let index = next++; index < entries.length; index = next++) {
      const entry = entries[index];
      const key = cacheKey(entry, shared, projectHeaders);
      const cached = join(cacheDir, key);
      if (existsSync(cached)) {
        verdicts[index] = JSON.parse(readFileSync(cached, "utf8"));
      } else {
        ran += 1;
        verdicts[index] = await tidyOnce(entry, key);
      }
    }
  };
  await Promise.all(Array.from({ length: jobs }, worker));
  // Verdicts for files or headers as they no longer are will not be asked for again.
  const used = new Set(entries.map((entry) => cacheKey(entry, shared, projectHeaders)));
  for (const name of readdirSync(cacheDir)) if (!used.has(name)) rmSync(join(cacheDir, name), { force: true });
  const failed = entries.map((entry, i) => ({ file: relative(root, entry.file), ...verdicts[i] })).filter((v) => !v.ok);
  const report = failed.map((v) => `${v.file}:\n${v.output}`).join("\n\n");
  console.log(`clang-tidy: ${entries.length} files, ${ran} checked now, ${entries.length - ran} unchanged since their last check`);
  return { ok: failed.length === 0 && entries.length > 0, report: entries.length ? report : "no file to check in the compile database" };
}

function escapeXml(text) {
  return text.replace(/[<>&"]/g, (c) => ({ "<": "&lt;", ">": "&gt;", "&": "&amp;", '"': "&quot;" })[c]);
}

function junit(results) {
  const failures = results.filter((r) => !r.ok).length;
  const cases = results.map((r) =>
    r.ok ? `  <testcase classname="style" name="${r.name}"/>` : `  <testcase classname="style" name="${r.name}"><failure message="findings">${escapeXml(r.report)}</failure></testcase>`,
  );
  return [`<?xml version="1.0" encoding="UTF-8"?>`, `<testsuite name="native style" tests="${results.length}" failures="${failures}" errors="0" skipped="0">`, ...cases, `</testsuite>`, ""].join("\n");
}

const files = checkedFolders.flatMap((folder) => filesUnder(join(root, folder)));
const results = [
  { name: "clang-format", ...checkFormat(files) },
  { name: "clang-tidy", ...(await checkTidy()) },
];
for (const result of results) {
  console.log(`${result.ok ? "ok  " : "FAIL"} ${result.name}`);
  if (!result.ok && result.report) console.log(result.report);
}
const junitAt = process.argv.indexOf("--junit");
if (junitAt > 0) writeFileSync(process.argv[junitAt + 1], junit(results));
process.exit(results.every((r) => r.ok) ? 0 : 1);
