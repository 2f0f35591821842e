#!/usr/bin/env bash
# Builds the app at a past revision, once: a git worktree under build/bench-baseline
# keyed on the full revision, reused while its executable is there. Prints the path of
# the executable; everything else goes to stderr.
set -euo pipefail
cd "$(dirname "$0")/.."
revision=$(git rev-parse --verify "${1:?usage: buildBaseline.sh <revision>}^{commit}")
root=$PWD/build/bench-baseline/$revision
binary=$root/fenruda
if [[ ! -x $binary ]]; then
  echo "Building the baseline $revision for the before/after figures (once)" >&2
  git worktree prune
  [[ -d $root/src ]] || git worktree add --detach "$root/src" "$revision" >&2
  # The same packages as this checkout: the baseline's lock file is not reinstalled.
  ln -sfn "$PWD/node_modules" "$root/src/node_modules"
  (cd "$root/src" && npx vite build --logLevel warn) >&2
  cmake -S "$root/src/host" -B "$root/host" -DCMAKE_BUILD_TYPE=Release -DFENRUDA_UI_DIR="$root/src/build/ui" \
    -DFENRUDA_BUILD_TESTS=OFF >/dev/null
  cmake --build "$root/host" -j"${JOBS:-2}" --target fenruda -- --no-print-directory >&2
  cp "$root/host/fenruda" "$binary"
fi
echo "$binary"
