#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The installer under Wine, in a Wine prefix and a home of its own: installed silently into a
# folder given with /D, for all users and for the current user; the installed program answers
# --version; .vlk files open with it while .cmd files still run and only gain "Edit with Script
# Velkar"; the uninstaller, run as the system's list of programs runs it, removes what was
# installed and leaves the user's script, settings and journal.
#   windows/check-installer.sh BUILD-FOLDER INSTALLER
set -euo pipefail
build=$1
installer=$2
cmake --build "$build" --target windows-installer

work=$(mktemp -d)
export HOME=$work/home XDG_CONFIG_HOME=$work/home/.config XDG_DATA_HOME=$work/home/.local/share
export XDG_CACHE_HOME=$work/home/.cache WINEPREFIX=$work/prefix WINEDEBUG=-all
# No menu entries in the host's desktop, no Mono or Gecko prompts, no window on the user's display.
export WINEDLLOVERRIDES="winemenubuilder.exe=d;mscoree,mshtml="
unset DISPLAY WAYLAND_DISPLAY
mkdir -p "$HOME"
trap 'wineserver -k 2>/dev/null || true; rm -rf "$work"' EXIT

failures=0
mode=prefix
fail() {
    echo "FAIL [$mode]: $*" >&2
    failures=$((failures + 1))
}
# A Windows program, waited for with everything it started.
run() {
    timeout 300 wine "$@"
    wineserver -w
}
# A registry value ("" for the key's default), or nothing when it is not there.
value() {
    local query=(/ve) name="(Default)" line
    if [ -n "$2" ]; then
        query=(/v "$2")
        name=$2
    fi
    while IFS= read -r line; do
        line=${line%$'\r'}
        if [[ "$line" == "    $name    REG_"* ]]; then
            line=${line#"    $name    REG_"}
            printf '%s\n' "${line#*    }"
            return
        fi
    done < <(wine reg query "$1" "${query[@]}" 2>/dev/null)
}
has_key() {
    wine reg query "$1" >/dev/null 2>&1
}
expect() {
    [ "$2" = "$3" ] || fail "$1: expected [$3], got [$2]"
}

wine wineboot --init >/dev/null 2>&1
wineserver -w
# Windows' own association of batch files, which Wine's new prefix lacks, to be kept as it is.
wine reg add 'HKLM\Software\Classes\.cmd' /ve /d cmdfile /f >/dev/null 2>&1
wine reg add 'HKLM\Software\Classes\cmdfile\shell\open\command' /ve /d '"%1" %*' /f >/dev/null 2>&1
cmd_type=$(value 'HKCR\.cmd' "")
cmd_open=$(value "HKCR\\$cmd_type\\shell\\open\\command" "")
expect ".cmd's association in the new prefix" "$cmd_type|$cmd_open" 'cmdfile|"%1" %*'
local_appdata=$(winepath -u "$(wine cmd /c echo %LOCALAPPDATA% | tr -d '\r')")

# mode, installer option, the root its keys go under, the Start menu's folder
modes=(
    "all users|/AllUsers|HKLM|ProgramData"
    "current user|/CurrentUser|HKCU|AppData"
)
for row in "${modes[@]}"; do
    IFS='|' read -r mode option root menu <<<"$row"
    folder='C:\Velkar-Test'
    unix_folder=$WINEPREFIX/drive_c/Velkar-Test
    classes="$root\\Software\\Classes"
    uninstall_key="$root\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\ScriptVelkar"

    run "$installer" /S "$option" "/D=$folder" || fail "the installer failed ($?)"
    for file in script-velkar.exe script-velkar-gui.dll Qt6Core.dll platforms/qwindows.dll \
        styles/qwindowsvistastyle.dll translations/qtbase_de.qm LICENSE.txt uninstall.exe; do
        [ -e "$unix_folder/$file" ] || fail "$file was not installed"
    done
    version=$(timeout 120 wine "$folder\\script-velkar.exe" --version 2>/dev/null | tr -d '\r' || true)
    [[ "$version" == *1.0* ]] || fail "the installed program answered [$version] to --version"
    link=$(find "$WINEPREFIX/drive_c" -name 'Script Velkar.lnk' -path "*/$menu/*")
    [ -n "$link" ] || fail "no Start menu entry under $menu"

    expect ".vlk's type" "$(value "$classes\\.vlk" "")" ScriptVelkar.Script
    expect ".vlk opens with" "$(value "$classes\\ScriptVelkar.Script\\shell\\open\\command" "")" \
        "\"$folder\\script-velkar.exe\" \"%1\""
    edit="$classes\\SystemFileAssociations\\.cmd\\shell\\ScriptVelkar.Edit"
    expect ".cmd's extra verb" "$(value "$edit" "")" "Edit with Script Velkar"
    expect ".cmd's verb runs" "$(value "$edit\\command" "")" "\"$folder\\script-velkar.exe\" \"%1\""
    expect ".cmd's type" "$(value 'HKCR\.cmd' "")" "$cmd_type"
    expect ".cmd's open" "$(value "HKCR\\$cmd_type\\shell\\open\\command" "")" "$cmd_open"

    # What the user has by now: a script in the program's folder, settings, a journal.
    printf '#mine\r\nmove n' >"$unix_folder/mine.vlk"
    wine reg add 'HKCU\Software\Brightfold\Script Velkar' /v Path /t REG_SZ /d 'C:\scripts\' /f \
        >/dev/null 2>&1
    mkdir -p "$local_appdata/Script Velkar/journal"
    printf 'unsaved' >"$local_appdata/Script Velkar/journal/mine.journal"

    quiet=$(value "$uninstall_key" QuietUninstallString)
    if [[ "$quiet" =~ ^\"([^\"]+)\"\ (.*)$ ]]; then
        read -r -a arguments <<<"${BASH_REMATCH[2]}"
        run "${BASH_REMATCH[1]}" "${arguments[@]}" || fail "the uninstaller failed ($?)"
    else
        fail "no quiet uninstall command: [$quiet]"
    fi
    left=$(cd "$unix_folder" 2>/dev/null && find . -mindepth 1 | sort | tr '\n' ' ') || left="no folder"
    expect "left in the folder" "$left" "./mine.vlk "
    [ -z "$(find "$WINEPREFIX/drive_c" -name 'Script Velkar.lnk')" ] || fail "the Start menu entry stayed"
    for key in "$classes\\ScriptVelkar.Script" "$classes\\.vlk" "$edit" "$uninstall_key" \
        "$classes\\Applications\\script-velkar.exe"; do
        ! has_key "$key" || fail "$key stayed"
    done
    expect ".cmd's open after" "$(value "HKCR\\$cmd_type\\shell\\open\\command" "")" "$cmd_open"
    expect "the settings" "$(value 'HKCU\Software\Brightfold\Script Velkar' Path)" 'C:\scripts\'
    [ -e "$local_appdata/Script Velkar/journal/mine.journal" ] || fail "the journal went"
    rm -rf "$unix_folder"
done

if [ "$failures" -ne 0 ]; then
    echo "check-installer: $failures failed" >&2
    exit 1
fi
echo "check-installer: installed, answered and uninstalled for all users and the current user"
