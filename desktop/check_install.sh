#!/usr/bin/env bash
# Installs the build into a temporary prefix and checks that the desktop
# finds what it needs there, with the validators the desktop itself uses.
#   check_install.sh <build-dir> <application-id> <icon-size>...
set -euo pipefail
build=$1
id=$2
sizes=("${@:3}")
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT

cmake --install "$build" --prefix "$prefix" > /dev/null
share=$prefix/share
expect() { [[ -s $1 ]] || { echo "missing: ${1#$prefix/}"; exit 1; }; }

expect "$prefix/bin/kalvo-kredit"
expect "$share/applications/$id.desktop"
expect "$share/icons/hicolor/scalable/apps/$id.svg"
for size in "${sizes[@]}"; do
  png=$share/icons/hicolor/${size}x${size}/apps/$id.png
  expect "$png"
  # The PNG header holds width and height as big-endian words at 16 and 20.
  read -r width height < <(od -An -tu1 -j16 -N8 "$png" |
    awk '{print $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8}')
  [[ $width == "$size" && $height == "$size" ]] || { echo "$png is ${width}x$height"; exit 1; }
done
expect "$share/mime/packages/$id.xml"
expect "$share/metainfo/$id.metainfo.xml"

desktop-file-validate "$share/applications/$id.desktop"
if command -v appstreamcli > /dev/null; then
  appstreamcli validate --no-net "$share/metainfo/$id.metainfo.xml" > /dev/null
fi
# The mime database compiles the package and tells a settings file apart
# from other text by its name and by its first line.
XDG_DATA_DIRS=$share update-mime-database "$share/mime"
grep -q 'application/x-kalvo-kredit' "$share/mime/globs2"
grep -q 'application/x-kalvo-kredit' "$share/mime/magic"
echo "installed and valid: $prefix"
