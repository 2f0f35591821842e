#!/usr/bin/env bash
# Makes the files that are derived rather than kept: the hicolor PNGs from the SVG and
# the AppStream metadata with the version from package.json. Output: $BUILD/packaging/.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(dirname "$here")
build=${BUILD:-$root/build}
out=$build/packaging
app_id=io.fenruda.Fenruda
sizes=(16 24 32 48 64 128 256 512)

fail() { echo "fenruda packaging: $*" >&2; exit 1; }
command -v rsvg-convert >/dev/null || fail "rsvg-convert is missing (apt-get install librsvg2-bin)"
command -v node >/dev/null || fail "node is missing; it reads the version from package.json"

version=$(node -e 'process.stdout.write(String(JSON.parse(require("fs").readFileSync(process.argv[1], "utf8")).version))' "$root/package.json")
[[ $version =~ ^[0-9]+\.[0-9]+\.[0-9]+$ ]] || fail "the version in package.json must be MAJOR.MINOR.MICRO, got '$version'"

# The release date is the day the version was set: the commit that brought the version
# line in, or today for a version not committed yet (or outside a git checkout).
date=$(git -C "$root" log -1 --format=%cs -S"\"version\": \"$version\"" -- package.json 2>/dev/null || true)
[[ $date =~ ^[0-9]{4}-[0-9]{2}-[0-9]{2}$ ]] || date=$(date -u +%Y-%m-%d)

mkdir -p "$out"
for size in "${sizes[@]}"; do
  dir=$out/icons/hicolor/${size}x${size}/apps
  mkdir -p "$dir"
  rsvg-convert --width "$size" --height "$size" --format png "$here/$app_id.svg" --output "$dir/$app_id.png.tmp"
  mv "$dir/$app_id.png.tmp" "$dir/$app_id.png"
done

sed -e "s/@VERSION@/$version/g" -e "s/@DATE@/$date/g" "$here/$app_id.metainfo.xml.in" >"$out/$app_id.metainfo.xml.tmp"
mv "$out/$app_id.metainfo.xml.tmp" "$out/$app_id.metainfo.xml"
printf '%s\n' "$version" >"$out/version"
