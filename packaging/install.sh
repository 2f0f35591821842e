#!/usr/bin/env bash
# Installs the built program, its desktop entry, icons and AppStream metadata under
# $DESTDIR$PREFIX, and writes a manifest of what it put there so uninstall.sh removes
# exactly that. --no-manifest is for package builds, where dpkg keeps the list.
set -euo pipefail
umask 022
here=$(cd "$(dirname "$0")" && pwd)
root=$(dirname "$here")
build=${BUILD:-$root/build}
prefix=${PREFIX:-/usr/local}
destdir=${DESTDIR:-}
app_id=io.fenruda.Fenruda
manifest_rel=share/fenruda/install-manifest
write_manifest=1
for arg in "$@"; do
  case $arg in
    --no-manifest) write_manifest=0 ;;
    *) echo "usage: install.sh [--no-manifest]   (PREFIX, DESTDIR and BUILD come from the environment)" >&2; exit 2 ;;
  esac
done

fail() { echo "fenruda install: $*" >&2; exit 1; }
[[ $prefix == /* ]] || fail "PREFIX must be an absolute path, got '$prefix'"
prefix=${prefix%/}
target=$destdir$prefix
[[ -x $build/fenruda ]] || fail "$build/fenruda is not built yet; run 'make build' first"

# $1: the path that could not be written, $2: the tool's own words (their last part says why).
unwritable() {
  local reason=${2##*: }
  fail "cannot write $1 ($reason). Choose a PREFIX you can write to, e.g. 'make install PREFIX=\$HOME/.local', or run it as root."
}

# Every directory this run creates and every file it puts is added to the manifest
# before the next step, so even an install that stops half-way can be undone. A second
# install keeps what the first recorded: the directories it created exist now.
manifest=
record() {
  [[ -n $manifest ]] || return 0
  local error
  error=$( (printf '%s\n' "$1" >>"$manifest") 2>&1) || unwritable "$manifest" "$error"
}

make_dir() {
  local rel=$1 missing=() probe=$1 error dir
  while [[ ! -d $target/${probe#.} ]]; do
    missing=("$probe" "${missing[@]}")
    [[ $probe == . ]] && break
    probe=$(dirname "$probe")
  done
  [[ $rel == . ]] && dir=$target || dir=$target/$rel
  error=$(mkdir -p -- "$dir" 2>&1) || unwritable "$dir" "$error"
  for dir in "${missing[@]}"; do record "d $dir"; done
  pending_dirs+=("${missing[@]}")
}

put() {
  local mode=$1 source=$2 rel=$3 error
  make_dir "$(dirname "$rel")"
  record "f $rel"
  error=$(install -m "$mode" -- "$source" "$target/$rel" 2>&1) || unwritable "$target/$rel" "$error"
}

BUILD=$build "$here/generate.sh"
generated=$build/packaging

pending_dirs=()
make_dir .
[[ -w $target ]] || unwritable "$target" "not writable"
if ((write_manifest)); then
  make_dir "$(dirname "$manifest_rel")"
  manifest=$target/$manifest_rel
  # The directories made before the manifest existed.
  for dir in "${pending_dirs[@]}"; do record "d $dir"; done
fi

put 0755 "$build/fenruda" bin/fenruda
put 0644 "$here/fenruda.1" share/man/man1/fenruda.1
put 0644 "$here/$app_id.desktop" "share/applications/$app_id.desktop"
put 0644 "$generated/$app_id.metainfo.xml" "share/metainfo/$app_id.metainfo.xml"
put 0644 "$here/$app_id.svg" "share/icons/hicolor/scalable/apps/$app_id.svg"
for png in "$generated"/icons/hicolor/*/apps/"$app_id.png"; do
  put 0644 "$png" "share/icons/hicolor/${png#"$generated"/icons/hicolor/}"
done

if [[ -n $manifest ]]; then
  awk '/^[fd] ./ && !seen[$0]++' "$manifest" >"$manifest.tmp" && mv -- "$manifest.tmp" "$manifest" ||
    unwritable "$manifest" "not writable"
fi

# Refresh the caches a desktop reads, for a real prefix only and only where a cache is
# kept (a theme index or an existing cache): a new cache would outlive an uninstall.
if [[ -z $destdir ]]; then
  icons=$prefix/share/icons/hicolor
  if command -v gtk-update-icon-cache >/dev/null && [[ -f $icons/index.theme || -f $icons/icon-theme.cache ]]; then
    gtk-update-icon-cache --quiet --force --ignore-theme-index "$icons" || true
  fi
  if command -v update-desktop-database >/dev/null && [[ -f $prefix/share/applications/mimeinfo.cache ]]; then
    update-desktop-database --quiet "$prefix/share/applications" || true
  fi
fi
echo "Installed Fenruda into $target"
