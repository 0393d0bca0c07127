#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build into a temporary prefix and checks what a desktop needs of it, then builds
# the .deb, lists it, unpacks it and runs the unpacked program. Usage: check-install.sh BUILD_DIR
set -euo pipefail
build=$(cd "$1" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL $*"; exit 1; }

prefix="$work/prefix"
cmake --install "$build" --prefix "$prefix" > /dev/null
share="$prefix/share"
desktop="$share/applications/org.brightfold.ScriptVelkar.desktop"
metainfo="$share/metainfo/org.brightfold.ScriptVelkar.metainfo.xml"
mime="$share/mime/packages/script-velkar.xml"
expected=("$prefix/bin/script-velkar" "$desktop" "$metainfo" "$mime"
          "$share/icons/hicolor/scalable/apps/script-velkar.svg")
for size in 16 32 48 128 256; do
    expected+=("$share/icons/hicolor/${size}x${size}/apps/script-velkar.png")
done
for file in "${expected[@]}"; do
    [ -s "$file" ] || fail "not installed: ${file#"$prefix"/}"
done
# Installed straight to a prefix, the MIME cache is made there; into a DESTDIR it is left to the
# package.
[ -s "$share/mime/mime.cache" ] || fail "cmake --install left the MIME cache out of date"
DESTDIR="$work/staging" cmake --install "$build" --prefix /usr > /dev/null
[ ! -e "$work/staging/usr/share/mime/mime.cache" ] ||
    fail "cmake --install into a DESTDIR made a MIME cache"
for size in 16 32 48 128 256; do
    file "$share/icons/hicolor/${size}x${size}/apps/script-velkar.png" |
        grep -q "PNG image data, $size x $size," || fail "the ${size}-pixel icon is not $size x $size"
done
xmllint --noout "$share/icons/hicolor/scalable/apps/script-velkar.svg"

desktop-file-validate "$desktop"
grep -qx 'Exec=script-velkar %f' "$desktop" || fail "the desktop entry does not pass the file"
appstreamcli validate --no-net "$metainfo"

# The MIME package: the shared-mime-info namespace, and each type a sub-class of text/plain with
# its glob and a comment.
ns='http://www.freedesktop.org/standards/shared-mime-info'
xmllint --noout "$mime"
count() { xmllint --xpath "count($1)" "$mime"; }
[ "$(count "/*[local-name()='mime-info' and namespace-uri()='$ns']")" = 1 ] ||
    fail "the MIME package's root is not mime-info in the shared-mime-info namespace"
for pair in text/x-velkar-script:'*.vlk' text/x-velkar-command:'*.cmd'; do
    type=${pair%%:*} glob=${pair#*:}
    node="/*/*[local-name()='mime-type' and @type='$type']"
    [ "$(count "$node")" = 1 ] || fail "$type is not declared once"
    [ "$(count "$node/*[local-name()='glob' and @pattern='$glob']")" = 1 ] || fail "$type lacks $glob"
    [ "$(count "$node/*[local-name()='sub-class-of' and @type='text/plain']")" = 1 ] ||
        fail "$type is not a sub-class of text/plain"
    [ "$(count "$node/*[local-name()='comment']")" -ge 1 ] || fail "$type has no comment"
done
# The database tool of shared-mime-info takes the package as it stands.
cp -r "$share/mime" "$work/mime"
complaints=$(update-mime-database "$work/mime" 2>&1 | grep -i -E 'error|warning|unknown|invalid' || true)
[ -z "$complaints" ] || fail "update-mime-database: $complaints"
grep -q '^text/x-velkar-script' "$work/mime/subclasses" || fail "the MIME database lacks the types"

# What a desktop makes of each file, by GIO on a staged database holding the system's types and
# ours; then with another package's type for *.cmd beside them.
staged="$work/staged/mime"
mkdir -p "$staged/packages" "$work/files"
cp /usr/share/mime/packages/freedesktop.org.xml "$share/mime/packages/script-velkar.xml" \
    "$staged/packages/"
printf 'move n\r\n' > "$work/files/x.vlk"
printf '#Velkar commands\r\nmove n\r\n' > "$work/files/x.cmd"
printf '@echo off\r\necho built\r\n' > "$work/files/build.cmd"
identify() {
    XDG_DATA_HOME="$work/staged" XDG_DATA_DIRS="$work/staged" \
        gio info -a standard::content-type "$work/files/$1" | sed -n 's/.*content-type: //p'
}
check_types() {
    update-mime-database "$staged" 2> /dev/null
    for pair in "$@"; do
        name=${pair%%=*} type=${pair#*=}
        got=$(identify "$name")
        [ "$got" = "$type" ] || fail "$name is $got, not $type"
    done
}
check_types x.vlk=text/x-velkar-script x.cmd=text/x-velkar-command build.cmd=text/plain
cat > "$staged/packages/other-batch.xml" <<'XML'
<?xml version="1.0" encoding="UTF-8"?>
<mime-info xmlns="http://www.freedesktop.org/standards/shared-mime-info">
  <mime-type type="application/x-bat">
    <comment>Batch file</comment>
    <sub-class-of type="text/plain"/>
    <glob pattern="*.cmd"/>
  </mime-type>
</mime-info>
XML
check_types x.vlk=text/x-velkar-script x.cmd=text/x-velkar-command build.cmd=application/x-bat

# The Debian package.
(cd "$work" && cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/deb" > /dev/null)
deb=$(ls "$work"/deb/script-velkar_*_amd64.deb)
[ "$(basename "$deb")" = "script-velkar_$("$prefix/bin/script-velkar" --version | cut -d' ' -f2)_amd64.deb" ] ||
    fail "the package is named $(basename "$deb")"
listing=$(dpkg-deb -c "$deb")
for path in ./usr/bin/script-velkar ./usr/share/applications/org.brightfold.ScriptVelkar.desktop \
            ./usr/share/metainfo/org.brightfold.ScriptVelkar.metainfo.xml \
            ./usr/share/mime/packages/script-velkar.xml \
            ./usr/share/icons/hicolor/256x256/apps/script-velkar.png \
            ./usr/share/icons/hicolor/scalable/apps/script-velkar.svg \
            ./usr/share/doc/script-velkar/copyright; do
    grep -q " $path\$" <<< "$listing" || fail "the package lacks $path"
done
dpkg-deb -f "$deb" Depends | grep -q 'libqt6widgets6' || fail "the package does not depend on Qt"
dpkg-deb -f "$deb" Depends | grep -q 'libqscintilla2-qt6' ||
    fail "the package does not depend on QScintilla"
grep -q '<project_license>GPL-3.0-or-later</project_license>' "$metainfo" ||
    fail "the AppStream metadata does not name the licence"
dpkg-deb -x "$deb" "$work/root"
version=$("$work/root/usr/bin/script-velkar" --version)
[ "$version" = "script-velkar $("$prefix/bin/script-velkar" --version | cut -d' ' -f2)" ] ||
    fail "the unpacked program answers: $version"
echo "installed, validated and packaged: $(basename "$deb")"
