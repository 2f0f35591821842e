#!/usr/bin/env bash
# Removes what install.sh recorded in its manifest under $DESTDIR$PREFIX, and the
# directories it created once they are empty; anything else there stays.
set -euo pipefail
prefix=${PREFIX:-/usr/local}
destdir=${DESTDIR:-}
manifest_rel=share/fenruda/install-manifest

fail() { echo "fenruda uninstall: $*" >&2; exit 1; }
[[ $prefix == /* ]] || fail "PREFIX must be an absolute path, got '$prefix'"
prefix=${prefix%/}
target=$destdir$prefix
manifest=$target/$manifest_rel
[[ -f $manifest ]] || fail "nothing to remove: no Fenruda installed by 'make install' under $target (no $manifest)"
[[ -w $(dirname "$manifest") ]] || fail "cannot change $target (not writable); run it as the user who installed, or as root."

files=() dirs=()
while IFS= read -r line; do
  kind=${line%% *} rel=${line#? }
  # Only plain relative paths below the prefix: a damaged manifest must not reach outside.
  if [[ ! $line =~ ^[fd]\ . || $rel == /* || /$rel/ == */../* ]]; then
    fail "the manifest $manifest has an entry that is not a path below $target: '$line'; nothing was removed"
  fi
  if [[ $kind == f ]]; then files+=("$rel"); else dirs+=("$rel"); fi
done <"$manifest"

for rel in "${files[@]}"; do
  path=$target/$rel
  if [[ -e $path || -L $path ]]; then
    [[ -d $path && ! -L $path ]] && { echo "fenruda uninstall: $path is a directory now; left alone" >&2; continue; }
    rm -f -- "$path" || fail "cannot remove $path"
  fi
done
rm -f -- "$manifest"

# Deepest first, so a parent is tried after its children; a directory holding anything
# it did not install stays.
while IFS= read -r rel; do
  [[ -n $rel ]] || continue
  rmdir -- "$target/${rel#.}" 2>/dev/null || true
done < <(printf '%s\n' "${dirs[@]}" | awk '{ print ($0 == "." ? -1 : gsub("/", "/")) "\t" $0 }' | sort -rn -k1,1 | cut -f2-)

if [[ -z $destdir ]]; then
  icons=$prefix/share/icons/hicolor
  if command -v gtk-update-icon-cache >/dev/null && [[ -f $icons/icon-theme.cache ]]; then
    gtk-update-icon-cache --quiet --force --ignore-theme-index "$icons" || true
  fi
  if command -v update-desktop-database >/dev/null && [[ -f $prefix/share/applications/mimeinfo.cache ]]; then
    update-desktop-database --quiet "$prefix/share/applications" || true
  fi
fi
echo "Removed Fenruda from $target"
