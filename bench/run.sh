#!/usr/bin/env bash
# Prints, in this order: start-up and bridge figures for the built app under a virtual
# display; food-log and workout-view figures over five years of history (browser mode,
# headless Chromium); badge, challenge and activity-feed figures over the same history;
# progress photos kept apart from the records, in the real app; the automatic daily backup
# over five years of history, in the real app; click to committed change and the unlock,
# in the real app; this
# tree against the baseline revision in the real app; the stopwatch against the clock
# over ten minutes (browser mode); the offline reference food catalogue (search in Node,
# Chromium and the real app, load, memory, size, start with and without it, one bridge
# round trip); the app against a bare web view (start, idle CPU on every view, memory and
# its growth over view switches, size).
set -euo pipefail
cd "$(dirname "$0")/.."
# The last revision before day rows and batched writes.
BASELINE=d9a1379
xvfb-run -a -s "-screen 0 1600x1000x24" npx tsx bench/startup.ts
npx tsx bench/foodLog.ts
npx tsx bench/workoutView.ts
npx tsx bench/activityFeed.ts
npx tsx bench/nutritionTools.ts
npx tsx bench/challenges.ts
npx tsx bench/achievements.ts
npx tsx bench/reports.ts
xvfb-run -a -s "-screen 0 1600x1000x24" npx tsx bench/pictures.ts
xvfb-run -a -s "-screen 0 1600x1000x24" npx tsx bench/backup.ts
xvfb-run -a -s "-screen 0 1600x1000x24" npx tsx bench/automaticBackup.ts
xvfb-run -a -s "-screen 0 1600x1000x24" npx tsx bench/durability.ts
baseline=$(bench/buildBaseline.sh "$BASELINE")
xvfb-run -a -s "-screen 0 1600x1000x24" npx tsx bench/appBeforeAfter.ts "$baseline" "baseline $BASELINE"
npx tsx bench/stopwatchDrift.ts
xvfb-run -a -s "-screen 0 1600x1000x24" npx tsx bench/referenceFoods.ts
# The record store alone: commit latency of small and large writes, and how large its
# write-ahead log grows between checkpoints (on the real disk, under build/).
build/host/tests/fenruda_store_bench build
xvfb-run -a -s "-screen 0 1600x1000x24" npx tsx bench/frugal.ts
# View switches over five years of history, logging a food, and the splash's end to the
# drawn main layout, in the real app.
xvfb-run -a -s "-screen 0 1600x1000x24" npx tsx bench/viewSwitch.ts
