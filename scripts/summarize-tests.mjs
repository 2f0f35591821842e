// Adds up the suites' own result files into one closing line. A suite that left no
// result file, or ran no test, counts as a failure: silence is not success.
import { readFileSync, existsSync } from "node:fs";
import { join } from "node:path";

const [dir, ...files] = process.argv.slice(2);
let passed = 0;
let failed = 0;
let skipped = 0;

function fromJunit(text) {
  const attr = (name) => Number(text.match(new RegExp(`<testsuite[^>]*\\b${name}="(\\d+)"`))?.[1] ?? 0);
  const total = attr("tests");
  const bad = attr("failures") + attr("errors");
  const skip = attr("skipped") + attr("disabled");
  return { passed: total - bad - skip, failed: bad, skipped: skip };
}

function fromVitest(text) {
  const report = JSON.parse(text);
  return {
    passed: report.numPassedTests,
    failed: report.numFailedTests + (report.success ? 0 : report.numFailedTests === 0 ? 1 : 0),
    skipped: report.numPendingTests + report.numTodoTests,
  };
}

for (const file of files) {
  const path = join(dir, file);
  if (!existsSync(path)) {
    console.log(`${file}: no results (the suite did not run)`);
    failed += 1;
    continue;
  }
  const text = readFileSync(path, "utf8");
  const counts = file.endsWith(".xml") ? fromJunit(text) : fromVitest(text);
  if (counts.passed + counts.failed === 0) {
    console.log(`${file}: ran no test`);
    counts.failed = 1;
  }
  passed += counts.passed;
  failed += counts.failed;
  skipped += counts.skipped;
}

console.log(`${passed} passed, ${failed} failed${skipped ? `, ${skipped} skipped` : ""}`);
process.exit(failed === 0 ? 0 : 1);
