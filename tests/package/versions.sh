#!/usr/bin/env bash
# The project's version, set once in CMake (project(... VERSION)), is the one
# that the package and the software centres show: the newest entry of
# debian/changelog, the newest release of every AppStream file, and the
# header of every manual page carry it. The changelog's date is the release's
# date in the AppStream files, and is not in the future: the package build
# takes its file times from it, and clamps none that are later.
# Usage: versions.sh SOURCE_DIR VERSION
set -euo pipefail
source=$1
version=$2
failures=0
fail() {
    echo "versions: $*" >&2
    failures=$((failures + 1))
}

changelog=$source/debian/changelog
entry=$(sed -n '1s/^plurinoms (\([^)]*\)) .*/\1/p' "$changelog")
[ "$entry" = "$version" ] ||
    fail "debian/changelog's newest entry is '${entry:-(unreadable)}', CMake's version $version"
trailer=$(sed -n '/^ -- /{s/^ -- .*>  //p;q}' "$changelog")
stamp=$(date -u -d "$trailer" +%s 2>/dev/null) || {
    fail "debian/changelog's newest entry has no date that reads: '$trailer'"
    stamp=0
}
release_date=$(date -u -d "@$stamp" +%F)
[ "$stamp" -le "$(date +%s)" ] ||
    fail "debian/changelog's newest entry is dated in the future ($trailer)"

metainfos=("$source"/packaging/*.metainfo.xml)
[ -e "${metainfos[0]}" ] || fail "no AppStream file in packaging/"
for metainfo in "${metainfos[@]}"; do
    release=$(grep -o -m 1 '<release [^>]*>' "$metainfo" || true)
    [[ $release == *" version=\"$version\""* ]] ||
        fail "${metainfo#"$source"/}'s newest release is '${release:-(none)}', not $version"
    [[ $release == *" date=\"$release_date\""* ]] ||
        fail "${metainfo#"$source"/}'s newest release is not dated $release_date, as the changelog"
done

pages=("$source"/packaging/man/*/*.1)
[ -e "${pages[0]}" ] || fail "no manual page in packaging/man/"
for page in "${pages[@]}"; do
    grep -q "^\.TH .* \"Plurinoms $version\" " "$page" ||
        fail "${page#"$source"/} does not name Plurinoms $version in its .TH line"
done

[ "$failures" -eq 0 ] || exit 1
echo "versions: $version in CMake, debian/changelog, ${#metainfos[@]} AppStream file(s) and ${#pages[@]} manual pages"
