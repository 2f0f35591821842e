#!/usr/bin/env bash
# Builds the bare web view the frugality bench compares the app with, into
# build/bench-reference/bare-webview (only when the source is newer). Prints its path.
set -euo pipefail
cd "$(dirname "$0")/../.."
source=bench/reference/bare_webview.c
out=build/bench-reference/bare-webview
if [[ ! -x $out || $source -nt $out ]]; then
  mkdir -p "$(dirname "$out")"
  # shellcheck disable=SC2046 # pkg-config prints separate words on purpose
  cc -std=c11 -O2 -Wall -Wextra -Werror -o "$out.partial" "$source" $(pkg-config --cflags --libs webkit2gtk-4.1)
  mv "$out.partial" "$out"
fi
echo "$PWD/$out"
