#!/usr/bin/env bash
# Installs the build tree into a temporary prefix and checks what a desktop
# and a package manager see there: every file in its place (the site list in
# etc/ with its link in the data directory, a /usr install's in /etc), the
# menu entry and the AppStream metadata accepted by their validators, clean
# manual pages in English and French, the installed checker satisfied with the
# installed list, and the program started from its menu entry (on an Xvfb of
# its own) running in the installed data directory, where it finds its list.
# Usage: install-test.sh BUILD_DIR CMAKE PROGRAM...
set -euo pipefail
build=$1
cmake=$2
programs=("${@:3}")
source "$(dirname "$0")/../x11-driver.sh"

require_tools Xvfb xdpyinfo xdotool xprop gio desktop-file-validate appstreamcli man
unset QT_QPA_PLATFORM # the real X display, not offscreen
# No session bus: nothing that the test starts may outlive it.
export DBUS_SESSION_BUS_ADDRESS=disabled:

root=$(mktemp -d)
pid=
xvfb_pid=
# Ends the program started from the menu entry: it is not our child, but every
# window on our own display is its. Then the display.
cleanup() {
    local window owner
    if [ -n "$xvfb_pid" ]; then
        for window in $(xdotool search --name '' 2>/dev/null); do
            owner=$(xdotool getwindowpid "$window" 2>/dev/null) && [ "$owner" != $$ ] &&
                kill "$owner" 2>/dev/null
        done
        kill "$xvfb_pid" 2>/dev/null
        wait "$xvfb_pid" 2>/dev/null
    fi
    rm -rf "$root"
}
trap cleanup EXIT
fail() {
    echo "install: $*"
    exit 1
}

# A tree configured with an absolute configuration folder (a package build's
# /etc) would put the site list there even under a temporary prefix: the
# machine's own list is never the test's to replace.
sysconfdir=$(sed -n 's/^CMAKE_INSTALL_SYSCONFDIR:[A-Z]*=//p' "$build/CMakeCache.txt")
if [[ $sysconfdir == /* ]]; then
    echo "install: skipped: this tree installs its site list into $sysconfdir, outside any prefix"
    exit 77
fi

prefix=$root/usr
"$cmake" --install "$build" --prefix "$prefix" >"$root/install.log" || {
    cat "$root/install.log"
    fail "cmake --install failed"
}

app=org.plurinoms.Plurinoms
expected=(
    etc/plurinoms/plurinoms.txt share/plurinoms/help1.txt share/plurinoms/help2.txt
    share/applications/$app.desktop share/metainfo/$app.metainfo.xml
)
for program in "${programs[@]}"; do
    expected+=(bin/$program share/man/man1/$program.1.gz share/man/fr/man1/$program.1.gz)
done
editor=org.plurinoms.Plurinoms.Listes
expected+=(share/applications/$editor.desktop share/metainfo/$editor.metainfo.xml)
for icon in $app $editor; do
    expected+=(share/icons/hicolor/scalable/apps/$icon.svg)
    for size in 16 32 48 64 128 256; do
        expected+=(share/icons/hicolor/${size}x$size/apps/$icon.png)
    done
done
for file in "${expected[@]}"; do
    [ -f "$prefix/$file" ] || fail "$file is not installed"
done
for program in "${programs[@]}"; do
    [ -x "$prefix/bin/$program" ] || fail "$program is not executable"
done
# Nothing lands outside the prefix, and nothing beyond the list above and the
# one link below.
installed=$(cd "$prefix" && find . ! -type d | sed 's|^\./||' | sort)
wanted=$(printf '%s\n' "${expected[@]}" share/plurinoms/plurinoms.txt | sort)
[ "$installed" = "$wanted" ] || fail "unexpected installed files:
$(diff <(echo "$wanted") <(echo "$installed") || true)"
# The data folder's list is a relative link to the site list, so that the
# menu entry's folder holds all three files and the tree can move.
link=$prefix/share/plurinoms/plurinoms.txt
[ -L "$link" ] || fail "share/plurinoms/plurinoms.txt is not a link"
[ "$(readlink "$link")" = ../../etc/plurinoms/plurinoms.txt ] ||
    fail "share/plurinoms/plurinoms.txt links to $(readlink "$link")"
cmp -s "$link" "$(dirname "$0")/../../data/plurinoms.txt" ||
    fail "the site list is not the shipped list"

# Installed for /usr, the site list goes to /etc, as GNU and Debian want it.
DESTDIR=$root/staged "$cmake" --install "$build" --prefix /usr >"$root/install.log" || {
    cat "$root/install.log"
    fail "cmake --install --prefix /usr failed"
}
[ -f "$root/staged/etc/plurinoms/plurinoms.txt" ] || fail "no /etc/plurinoms/plurinoms.txt for /usr"
[ "$(readlink "$root/staged/usr/share/plurinoms/plurinoms.txt")" = \
    ../../../etc/plurinoms/plurinoms.txt ] || fail "the /usr data folder's list links to \
$(readlink "$root/staged/usr/share/plurinoms/plurinoms.txt")"
[ ! -e "$root/staged/usr/etc" ] || fail "a /usr install wrote usr/etc"

desktop=$prefix/share/applications/$app.desktop
desktop-file-validate "$desktop" || fail "desktop-file-validate rejects $desktop"
[ -z "$(desktop-file-validate "$desktop")" ] || fail "desktop-file-validate warns about $desktop"
appstreamcli validate --no-net "$prefix/share/metainfo/$app.metainfo.xml" ||
    fail "appstreamcli rejects the metainfo"

entry() { sed -n "s/^$1=//p" "$desktop"; }
[ "$(entry Path)" = "$prefix/share/plurinoms" ] || fail "Path= is '$(entry Path)'"
[ "$(entry Exec)" = "$prefix/bin/plurinoms" ] || fail "Exec= is '$(entry Exec)'"
[ "$(entry Icon)" = "$app" ] || fail "Icon= is '$(entry Icon)'"
grep -q '^Name\[fr\]=' "$desktop" && grep -q '^Comment\[fr\]=' "$desktop" ||
    fail "the menu entry has no French name or comment"

# The editor's entry: valid, French, its own icon, the installed program
# with the file it is given.
editor_entry=$prefix/share/applications/$editor.desktop
desktop-file-validate "$editor_entry" && [ -z "$(desktop-file-validate "$editor_entry")" ] ||
    fail "desktop-file-validate rejects or warns about $editor_entry"
appstreamcli validate --no-net "$prefix/share/metainfo/$editor.metainfo.xml" ||
    fail "appstreamcli rejects the editor's metainfo"
[ "$(sed -n 's/^Exec=//p' "$editor_entry")" = "$prefix/bin/plurinoms-listes %f" ] ||
    fail "the editor's Exec= is '$(sed -n 's/^Exec=//p' "$editor_entry")'"
[ "$(sed -n 's/^Icon=//p' "$editor_entry")" = "$editor" ] || fail "the editor's Icon= is wrong"
# The class of the editor's window (X11's WM_CLASS), which ties it to its entry.
grep -q '^StartupWMClass=plurinoms-listes$' "$editor_entry" ||
    fail "the editor's entry names no StartupWMClass"
grep -q '^Name\[fr\]=Listes Plurinoms$' "$editor_entry" ||
    fail "the editor's menu entry is not named \"Listes Plurinoms\" in French"

for page in "$prefix"/share/man/man1/*.1.gz "$prefix"/share/man/fr/man1/*.1.gz; do
    warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 "$page" 2>&1 >/dev/null)
    [ -z "$warnings" ] || fail "man page ${page#"$prefix"/}: $warnings"
done
# Each language in its own section: the English pages in man1, the French in fr/man1.
for program in "${programs[@]}"; do
    zgrep -q '^\.SH NAME$' "$prefix/share/man/man1/$program.1.gz" ||
        fail "man1/$program.1.gz is not the English page"
    zgrep -q '^\.SH NOM$' "$prefix/share/man/fr/man1/$program.1.gz" ||
        fail "fr/man1/$program.1.gz is not the French page"
done

# The installed checker finds the installed list sound.
(cd "$prefix/share/plurinoms" && "$prefix/bin/plurinoms-check" >"$root/check.log") ||
    fail "plurinoms-check on the installed list: $(cat "$root/check.log")"

# Started from the menu entry, from another directory, on a display of our
# own: without its list the program would show an error box and no main
# window.
start_xvfb "$root/xvfb.log" || fail "Xvfb did not start"
cd "$root"
gio launch "$desktop" || fail "gio launch failed"
pid=$$ # the launched program is not our child: wait_windows watches this script instead
main=$(wait_windows '^Grammaire français\.e$') || fail "the main window did not appear"
pid=
program=$(xdotool getwindowpid "$main") || fail "the main window names no process"
# Docks and task bars match the running window to its menu entry by the class
# in WM_CLASS.
wm_class=$(xprop -id "$main" WM_CLASS | sed -n 's/^WM_CLASS(STRING) = "[^"]*", "\([^"]*\)"$/\1/p')
[ -n "$(entry StartupWMClass)" ] && [ "$wm_class" = "$(entry StartupWMClass)" ] ||
    fail "the window's class is '$wm_class', the entry's StartupWMClass '$(entry StartupWMClass)'"
if [ -n "$(windows_named '^plurinoms$')" ]; then
    fail "the program showed an error box"
fi
[ "$(readlink "/proc/$program/cwd")" = "$prefix/share/plurinoms" ] ||
    fail "the program runs in $(readlink "/proc/$program/cwd")"
kill "$program"
for _ in $(seq 100); do
    kill -0 "$program" 2>/dev/null || break
    sleep 0.1
done
kill -0 "$program" 2>/dev/null && fail "the program did not end"
echo "install: the installed tree, its validators and the menu start are sound"
