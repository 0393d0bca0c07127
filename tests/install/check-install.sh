#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build into a temporary prefix and checks what a desktop needs of it, then builds
# the Debian package from a copy of the tree, runs lintian on it, lists it, unpacks it and runs the
# unpacked program. Usage: check-install.sh BUILD_DIR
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
for size in 16 22 24 32 48 128 256; do
    expected+=("$share/icons/hicolor/${size}x${size}/apps/script-velkar.png")
done
for file in "${expected[@]}"; do
    [ -s "$file" ] || fail "not installed: ${file#"$prefix"/}"
done
# The window and the map are a module the program loads from its private library folder.
printf '#c\r\nmove n\r\n' > "$work/walk.vlk"
draws_a_map() { # program
    rm -f "$work/walk.svg"
    "$1" --map "$work/walk.svg" "$work/walk.vlk" 2> "$work/map.txt" && [ -s "$work/walk.svg" ] ||
        fail "$1 draws no map: $(cat "$work/map.txt")"
}
draws_a_map "$prefix/bin/script-velkar"
# The core is in the process once: the program holds it and exports it, and the module binds to
# it rather than carrying a copy of its own.
module=$(find "$prefix" -name libscript-velkar-gui.so)
exported=$(nm -D --defined-only "$prefix/bin/script-velkar" |
           awk '$2 == "T" && $3 ~ /^_Z/ {print $3}' | sort)
copied=$(nm --defined-only "$module" | awk '$2 ~ /^[tT]$/ {print $3}' | sort |
         comm -12 <(echo "$exported") -)
[ -z "$copied" ] || fail "the module carries a copy of the core: $(head -3 <<< "$copied")"
bound=$(nm -D --undefined-only "$module" | awk '{print $2}' | sort | comm -12 <(echo "$exported") -)
[ -n "$bound" ] || fail "the module binds to none of the program's core"
# Installed straight to a prefix, the MIME cache is made there; into a DESTDIR it is left to the
# package.
[ -s "$share/mime/mime.cache" ] || fail "cmake --install left the MIME cache out of date"
DESTDIR="$work/staging" cmake --install "$build" --prefix /usr > /dev/null
[ ! -e "$work/staging/usr/share/mime/mime.cache" ] ||
    fail "cmake --install into a DESTDIR made a MIME cache"
for size in 16 22 24 32 48 128 256; do
    file "$share/icons/hicolor/${size}x${size}/apps/script-velkar.png" |
        grep -q "PNG image data, $size x $size," || fail "the ${size}-pixel icon is not $size x $size"
done
# The small icons are drawn on their pixel grid, not scaled down: every pixel is wholly there or
# wholly not.
for size in 16 22 24; do
    alphas=$(convert "$share/icons/hicolor/${size}x${size}/apps/script-velkar.png" -alpha extract \
             -format %c histogram:info:- | awk '{print $3}' | sort | tr '\n' ' ')
    [ "$alphas" = "#000000 #FFFFFF " ] || fail "the ${size}-pixel icon has edges scaled down: $alphas"
done
xmllint --noout "$share/icons/hicolor/scalable/apps/script-velkar.svg"

desktop-file-validate "$desktop"
grep -qx 'Exec=script-velkar %f' "$desktop" || fail "the desktop entry does not pass the file"
# Pedantic, with one hint let stand: the component ID keeps its capitals, as the installed
# desktop entry's name and every launcher and MIME default that refers to it do.
appstreamcli validate --pedantic --no-net "$metainfo" >"$work/appstream.txt" ||
    fail "appstreamcli refuses the metadata: $(cat "$work/appstream.txt")"
remarks=$(grep -E '^[EWIP]: ' "$work/appstream.txt" | grep -v 'cid-contains-uppercase-letter' || true)
[ -z "$remarks" ] || fail "appstreamcli --pedantic remarks: $remarks"
# German and French beside the English of each text a software centre or a menu shows.
for lang in de fr; do
    for key in GenericName Comment Keywords; do
        grep -q "^$key\[$lang\]=" "$desktop" || fail "the desktop entry has no $key[$lang]"
    done
    for element in summary p caption; do
        [ "$(xmllint --xpath "count(//$element[@xml:lang='$lang'])" "$metainfo")" = \
          "$(xmllint --xpath "count(//$element[not(@xml:lang)])" "$metainfo")" ] ||
            fail "the metadata does not give every $element in $lang"
    done
done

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

# The manual page, as man reads it.
manual="$share/man/man1/script-velkar.1"
[ -s "$manual" ] || fail "the manual page is not installed"
warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$manual" 2>&1 > /dev/null)
[ -z "$warnings" ] || fail "man --warnings: $warnings"

# The Debian package, built from a copy of the tree as a maintainer would, with Debian's flags.
source=$(cd "$(dirname "$0")/../.." && pwd)
mkdir "$work/package" "$work/package/script-velkar"
tar -C "$source" --exclude='./build*' --exclude=./.git -cf - . |
    tar -C "$work/package/script-velkar" -xf -
(cd "$work/package/script-velkar" && dpkg-buildpackage -us -uc -b > "$work/package/build.log" 2>&1) ||
    { tail -40 "$work/package/build.log"; fail "dpkg-buildpackage failed"; }
grep -q -- '-fstack-protector-strong' "$work/package/build.log" ||
    fail "the package was not built with Debian's hardening flags"
deb=$(ls "$work"/package/script-velkar_*_amd64.deb)
[ -e "$work"/package/script-velkar-dbgsym_*_amd64.deb ] || fail "no -dbgsym package was split off"
tags=$(lintian --pedantic "$work"/package/script-velkar_*_amd64.changes 2>&1 |
       grep -v 'running with root privileges' || true)
[ -z "$tags" ] || fail "lintian --pedantic: $tags"
[ "$(basename "$deb")" = "script-velkar_$("$prefix/bin/script-velkar" --version | cut -d' ' -f2)_amd64.deb" ] ||
    fail "the package is named $(basename "$deb")"
listing=$(dpkg-deb -c "$deb")
for path in ./usr/bin/script-velkar ./usr/share/applications/org.brightfold.ScriptVelkar.desktop \
            ./usr/share/metainfo/org.brightfold.ScriptVelkar.metainfo.xml \
            ./usr/share/mime/packages/script-velkar.xml \
            ./usr/share/icons/hicolor/256x256/apps/script-velkar.png \
            ./usr/share/icons/hicolor/scalable/apps/script-velkar.svg \
            ./usr/share/man/man1/script-velkar.1.gz \
            ./usr/share/doc/script-velkar/copyright \
            "./usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/script-velkar/libscript-velkar-gui.so"; do
    grep -q " $path\$" <<< "$listing" || fail "the package lacks $path"
done
file "$(dpkg-deb -x "$deb" "$work/root" && echo "$work/root/usr/bin/script-velkar")" |
    grep -q ', stripped' || fail "the packaged program is not stripped"
dpkg-deb -f "$deb" Depends | grep -q 'libqt6widgets6' || fail "the package does not depend on Qt"
dpkg-deb -f "$deb" Depends | grep -q 'libqscintilla2-qt6' ||
    fail "the package does not depend on QScintilla"
grep -q '<project_license>GPL-3.0-or-later</project_license>' "$metainfo" ||
    fail "the AppStream metadata does not name the licence"
draws_a_map "$work/root/usr/bin/script-velkar"
version=$("$work/root/usr/bin/script-velkar" --version)
[ "$version" = "script-velkar $("$prefix/bin/script-velkar" --version | cut -d' ' -f2)" ] ||
    fail "the unpacked program answers: $version"
# Its translations are built in; Qt's own come from the packages it recommends.
LANG=de_DE.UTF-8 LANGUAGE= LC_ALL= "$work/root/usr/bin/script-velkar" --help |
    grep -q '^Fehler bitte melden unter <' || fail "the packaged program speaks no German"
dpkg-deb -f "$deb" Recommends | grep -q 'qt6-translations-l10n' ||
    fail "the package does not recommend Qt's translations"
echo "installed, validated and packaged: $(basename "$deb")"
