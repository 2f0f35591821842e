#!/usr/bin/env bash
# Prints start-up and bridge figures for the built app under a virtual display,
# then food-log figures, then this tree against the baseline revision in the real app.
set -euo pipefail
cd "$(dirname "$0")/.."
# The last revision before day rows and batched writes.
BASELINE=d9a1379
xvfb-run -a -s "-screen 0 1600x1000x24" npx tsx bench/startup.ts
# Food log over five years of generated history (browser mode, headless Chromium).
npx tsx bench/foodLog.ts
baseline=$(bench/buildBaseline.sh "$BASELINE")
xvfb-run -a -s "-screen 0 1600x1000x24" npx tsx bench/appBeforeAfter.ts "$baseline" "baseline $BASELINE"
