#!/usr/bin/env bash
# The library search path that the programs carry: no empty entry in any
# program of the build tree (an empty entry is the current directory, so a
# program would look for its libraries wherever it is started), and, once
# installed, no RUNPATH at all where Qt is the system's own.
# Usage: runpath-test.sh BUILD_DIR CMAKE QT_LIBRARY_DIR
set -euo pipefail
build=$1
cmake=$2
qt_dir=$3

command -v readelf >/dev/null || { echo "runpath: readelf is missing (binutils)"; exit 1; }
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
failed=0

# The RPATH and RUNPATH of an ELF file, one line each, as "TAG:value".
search_paths() {
    readelf -d "$1" 2>/dev/null | sed -n 's/.*(\(RPATH\|RUNPATH\)).*\[\(.*\)\]$/\1:\2/p'
}

# Fails for a search path with an empty entry: at either end, or two colons.
check_no_empty_entry() {
    local file=$1 line value
    while IFS= read -r line; do
        value=${line#*:}
        if [ -z "$value" ] || [[ $value == :* || $value == *: || $value == *::* ]]; then
            echo "runpath: $file: ${line%%:*} [$value] has an empty entry"
            failed=1
        fi
    done < <(search_paths "$file")
}

programs=0
while IFS= read -r -d '' file; do
    [ "$(head -c 4 "$file" | od -An -c | tr -d ' ')" = '177ELF' ] || continue
    programs=$((programs + 1))
    check_no_empty_entry "$file"
done < <(find "$build" -path "$build/CMakeFiles" -prune -o -type f -perm -u+x -print0)
[ "$programs" -gt 0 ] || { echo "runpath: no program found in $build"; exit 1; }

# Staged under DESTDIR, so that nothing is written where the tree is configured
# to go (a package build configures /usr and /etc).
DESTDIR=$root/staged "$cmake" --install "$build" >"$root/install.log" || {
    cat "$root/install.log"
    echo "runpath: cmake --install failed"
    exit 1
}
case $qt_dir in
/usr/lib | /usr/lib/* | /lib | /lib/*) system_qt=1 ;;
*) system_qt=0 ;;
esac
installed=0
while IFS= read -r -d '' file; do
    installed=$((installed + 1))
    check_no_empty_entry "$file"
    if [ "$system_qt" = 1 ] && [ -n "$(search_paths "$file")" ]; then
        echo "runpath: installed $(basename "$file") carries $(search_paths "$file"), for the system's Qt"
        failed=1
    fi
done < <(find "$root/staged" -type f -path '*/bin/*' -print0)
[ "$installed" -gt 0 ] || { echo "runpath: the install put no program in a bin folder"; exit 1; }
[ "$failed" = 0 ] && echo "runpath: $programs programs of the build tree and the installed ones are clean"
exit "$failed"
