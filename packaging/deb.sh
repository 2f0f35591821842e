#!/usr/bin/env bash
# Builds $BUILD/fenruda_<version>_amd64.deb from the built program: installs it into a
# staging tree with PREFIX=/usr, strips it, and lets dpkg-shlibdeps compute Depends.
set -euo pipefail
umask 022
here=$(cd "$(dirname "$0")" && pwd)
root=$(dirname "$here")
build=${BUILD:-$root/build}
maintainer="The Fenruda developers <maintainers@fenruda.io>"

fail() { echo "fenruda deb: $*" >&2; exit 1; }
for tool in dpkg-deb dpkg-shlibdeps strip; do
  command -v "$tool" >/dev/null || fail "$tool is missing (apt-get install dpkg-dev binutils)"
done
arch=$(dpkg --print-architecture)

# dpkg-shlibdeps wants a source tree: debian/control beside the staged package.
work=$(mktemp -d "$build/deb.XXXXXX")
trap 'rm -rf -- "$work"' EXIT
stage=$work/debian/fenruda
BUILD=$build DESTDIR=$stage PREFIX=/usr "$here/install.sh" --no-manifest >/dev/null
version=$(<"$build/packaging/version")
gzip -9n "$stage/usr/share/man/man1/fenruda.1"
strip --strip-unneeded --remove-section=.comment --remove-section=.note "$stage/usr/bin/fenruda"

doc=$stage/usr/share/doc/fenruda
mkdir -p "$doc"
install -m 0644 "$here/copyright" "$doc/copyright"
# A version without a Debian revision is a native package, whose changelog is changelog.gz.
changelog_date=$(date -u -R -d "$(sed -n 's/.*<release version="[^"]*" date="\([^"]*\)".*/\1/p' "$build/packaging/io.fenruda.Fenruda.metainfo.xml")")
printf 'fenruda (%s) unstable; urgency=medium\n\n  * Release %s.\n\n -- %s  %s\n' \
  "$version" "$version" "$maintainer" "$changelog_date" | gzip -9n >"$doc/changelog.gz"
chmod 0644 "$doc/changelog.gz"

mkdir -p "$work/debian/fenruda/DEBIAN"
cat >"$work/debian/control" <<CONTROL
Source: fenruda
Maintainer: $maintainer

Package: fenruda
Architecture: $arch
CONTROL
depends=$(cd "$work" && dpkg-shlibdeps -O -e debian/fenruda/usr/bin/fenruda 2>"$work/shlibdeps.log") ||
  fail "dpkg-shlibdeps failed: $(cat "$work/shlibdeps.log")"
depends=${depends#shlibs:Depends=}
[[ -n $depends ]] || fail "dpkg-shlibdeps found no dependencies"

installed_size=$(du -sk --exclude=DEBIAN "$stage" | cut -f1)
cat >"$stage/DEBIAN/control" <<CONTROL
Package: fenruda
Version: $version
Architecture: $arch
Maintainer: $maintainer
Installed-Size: $installed_size
Depends: $depends
Section: utils
Priority: optional
Homepage: https://fenruda.io/
Description: local-first nutrition, fitness and well-being tracker
 Fenruda logs meals, water, workouts, sleep, weight, fasting and a journal,
 derives daily targets from your body profile, and shows your day on a
 dashboard and your weeks in reports. It has an offline food database, recipes,
 a meal planner, a budget, achievements and an optional AI coach that uses your
 own API key.
 .
 Everything you enter stays on your computer, in one database file, unless you
 export it yourself.
CONTROL
(cd "$stage" && find usr -type f -printf '%P\n' | LC_ALL=C sort | sed 's|^|usr/|' | xargs -d '\n' md5sum) >"$stage/DEBIAN/md5sums"
chmod 0644 "$stage/DEBIAN/control" "$stage/DEBIAN/md5sums"

package=$build/fenruda_${version}_${arch}.deb
dpkg-deb --root-owner-group --build -Zxz "$stage" "$package" >/dev/null
echo "Built $package ($(du -h "$package" | cut -f1))"
