#!/usr/bin/env node
// The page's static checks, each reported as one case: ESLint over the whole tree and
// the import layers. Usage: node scripts/check-ui.mjs [--junit <file>]
import { spawnSync } from "node:child_process";
import { writeFileSync } from "node:fs";

const checks = [
  ["eslint", ["npx", "eslint", "--max-warnings=0", "."]],
  ["import layers", ["node", "scripts/check-imports.mjs"]],
];

const escapeXml = (text) => text.replace(/[<>&"]/g, (c) => ({ "<": "&lt;", ">": "&gt;", "&": "&amp;", '"': "&quot;" })[c]);

const results = checks.map(([name, [command, ...args]]) => {
  const run = spawnSync(command, args, { encoding: "utf8" });
  const report = `${run.stdout ?? ""}${run.stderr ?? ""}`.trim();
  const ok = run.status === 0;
  console.log(`${ok ? "ok  " : "FAIL"} ${name}`);
  if (!ok) console.log(report);
  return { name, ok, report };
});

const junitAt = process.argv.indexOf("--junit");
if (junitAt > 0) {
  const cases = results.map((r) =>
    r.ok ? `  <testcase classname="ui-checks" name="${r.name}"/>` : `  <testcase classname="ui-checks" name="${r.name}"><failure message="findings">${escapeXml(r.report)}</failure></testcase>`,
  );
  const failures = results.filter((r) => !r.ok).length;
  writeFileSync(process.argv[junitAt + 1], `<?xml version="1.0" encoding="UTF-8"?>\n<testsuite name="ui-checks" tests="${results.length}" failures="${failures}">\n${cases.join("\n")}\n</testsuite>\n`);
}
process.exit(results.every((r) => r.ok) ? 0 : 1);
