#!/usr/bin/env bash
# Runs the suites one after the other, keeps going after a failure so every
# suite reports, then prints one summary line and fails if anything failed.
set -uo pipefail
cd "$(dirname "$0")/.."
results=build/test-results
rm -rf "$results" && mkdir -p "$results"
status=0

suite() {
  local name=$1; shift
  echo "=== $name"
  "$@" || status=1
}

suite "native host unit tests" \
  ctest --test-dir build/host --output-on-failure --timeout 120 -j2 --output-junit "$PWD/$results/host.xml"
suite "native code layout and static checks" \
  node host/tools/check-style.mjs --junit "$PWD/$results/style.xml"
suite "UI lint and import layers" \
  node scripts/check-ui.mjs --junit "$PWD/$results/ui-checks.xml"
suite "UI unit tests" \
  npx vitest run --config vitest.config.ts --reporter=default --reporter=json --outputFile.json="$PWD/$results/unit.json"
suite "browser end-to-end tests" \
  npx vitest run --config e2e/browser/vitest.config.ts --reporter=default --reporter=json --outputFile.json="$PWD/$results/browser.json"
suite "real-app end-to-end tests" \
  xvfb-run -a -s "-screen 0 1600x1000x24" \
  npx vitest run --config e2e/app/vitest.config.ts --reporter=default --reporter=json --outputFile.json="$PWD/$results/app.json"

node scripts/summarize-tests.mjs "$results" host.xml style.xml ui-checks.xml unit.json browser.json app.json || status=1
exit $status
