#!/usr/bin/env bash
# Prints start-up and bridge figures for the built app under a virtual display.
set -euo pipefail
cd "$(dirname "$0")/.."
xvfb-run -a -s "-screen 0 1600x1000x24" npx tsx bench/startup.ts
