#!/usr/bin/env bash
# Compares the packages of two builds of one commit, made by scripts/package
# in the folders FIRST and SECOND: the binary packages (with -dbgsym) and the
# source package must be byte for byte the same, and no file of a binary
# package may name the folder that it was built in. On a difference, names
# the files of the packages that differ. (The .buildinfo and .changes files
# record each build's own date and environment.)
# Usage: compare-builds.sh FIRST SECOND
set -euo pipefail
first=$1
second=$2
fail() {
    echo "compare-builds: $*" >&2
    exit 1
}
failures=0
report() {
    echo "compare-builds: $*" >&2
    failures=$((failures + 1))
}

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

names=$(cd "$first" && ls -- *.deb *.dsc *.tar.xz 2>/dev/null | sort)
[ -n "$names" ] || fail "no package in $first"
[ "$names" = "$(cd "$second" && ls -- *.deb *.dsc *.tar.xz 2>/dev/null | sort)" ] ||
    fail "the two builds made different files: $(cd "$first" && echo $names) / $(cd "$second" && echo *.deb *.dsc *.tar.xz)"
echo "$names" | grep -q -- '-dbgsym_' || fail "no -dbgsym package in $first"

different=()
for name in $names; do
    cmp -s "$first/$name" "$second/$name" || different+=("$name")
done
if [ ${#different[@]} -gt 0 ]; then
    for name in "${different[@]}"; do
        echo "compare-builds: $name differs" >&2
        case $name in
        *.deb)
            # What differs: the members' checksums, then their modes and times.
            dpkg-deb -R "$first/$name" "$scratch/1"
            dpkg-deb -R "$second/$name" "$scratch/2"
            diff <(cd "$scratch/1" && find . -type f -exec sha256sum {} + | sort -k 2) \
                <(cd "$scratch/2" && find . -type f -exec sha256sum {} + | sort -k 2) >&2 || true
            diff <(dpkg-deb -c "$first/$name") <(dpkg-deb -c "$second/$name") >&2 || true
            rm -rf "$scratch/1" "$scratch/2"
            ;;
        esac
    done
    report "the two builds are not the same (diffoscope FIRST/FILE SECOND/FILE shows how)"
fi

# No installed file of a build names the folder that it was built in.
for build in "$first" "$second"; do
    rm -rf "$scratch/installed"
    for name in $names; do
        case $name in *.deb) dpkg-deb -x "$build/$name" "$scratch/installed" ;; esac
    done
    found=$(grep -r -l -a -F -- "$build" "$scratch/installed" || true)
    [ -z "$found" ] || report "files name their build folder $build: ${found//$scratch\/installed/}"
done
[ "$failures" -eq 0 ] || exit 1
echo "compare-builds: $(echo $names) are the same in both builds"
