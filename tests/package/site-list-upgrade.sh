#!/usr/bin/env bash
# Shows that the package keeps an administrator's site list across upgrades.
# Each case runs dpkg on a root folder of its own, with a database of its own
# (dpkg --root), so that the machine's own system is left as it is. From the
# package DEB it makes two newer builds, one that ships the same list and one
# that ships a changed list, and plays each case from a fresh install:
#   the list untouched, a newer list shipped     the newer list, unasked
#   the list edited, the same list shipped       the edit stays, unasked
#   the list edited, a newer list shipped        dpkg asks; without an answer
#                                                it stops, the edit intact
#   ... answered "keep" (--force-confold)        the edit stays, the newer list
#                                                beside it as .dpkg-dist
#   ... answered "replace" (--force-confnew)     the newer list, the edit kept
#                                                as .dpkg-old
#   the package removed, then purged             the edit stays, then goes
# Usage: site-list-upgrade.sh DEB
set -euo pipefail
deb=$(realpath "$1")
site=etc/plurinoms/plurinoms.txt
link=usr/share/plurinoms/plurinoms.txt
fail() {
    echo "site-list-upgrade: $*" >&2
    exit 1
}

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
export PATH=$PATH:/usr/sbin:/sbin # dpkg looks for ldconfig and start-stop-daemon
fake=()
[ "$(id -u)" -eq 0 ] || fake=(fakeroot)

# The package as it is, then rebuilt with a higher version and, for the
# second, one noun more at the end of the shipped list.
version=$(dpkg-deb -f "$deb" Version)
dpkg-deb -R "$deb" "$scratch/tree"
grep -q "^/$site\$" "$scratch/tree/DEBIAN/conffiles" || fail "/$site is not a conffile"
[ "$(readlink "$scratch/tree/$link")" = "/$site" ] || fail "/$link does not link to /$site"
repack() { # NAME VERSION: the tree as package NAME.deb, of version VERSION
    sed -i "s/^Version: .*/Version: $2/" "$scratch/tree/DEBIAN/control"
    (cd "$scratch/tree" && find . -path ./DEBIAN -prune -o -type f -printf '%P\0' |
        sort -z | xargs -0 md5sum >DEBIAN/md5sums)
    dpkg-deb --root-owner-group -b "$scratch/tree" "$scratch/$1.deb" >/dev/null
}
repack same-list "$version+1"
printf '%-30s%s\n' "plurinomien" "-" >>"$scratch/tree/$site"
repack newer-list "$version+2"
shipped=$(cat "$scratch/tree/$site")
original=$(dpkg-deb --fsys-tarfile "$deb" | tar -xOf - "./$site")
edited="$original
$(printf '%-30s%s' "préau" "L")"

# A fresh root with the package installed; the list edited when $1 is "edit".
new_root() {
    root=$scratch/root.$((++roots))
    mkdir -p "$root/var/lib/dpkg/info" "$root/var/lib/dpkg/updates"
    : >"$root/var/lib/dpkg/status"
    private_dpkg -i "$deb" >"$root.log" 2>&1 || { cat "$root.log"; fail "the package does not install"; }
    if [ "$1" = edit ]; then
        printf '%s\n' "$edited" >"$root/$site"
    fi
}
roots=0
# dpkg on $root, with no terminal to ask on; its dependencies are not there.
# A machine's dpkg.cfg.d may answer the conffile question for every upgrade
# (force-confold is common in images): the refusals undo that, and a case
# that answers it passes its --force-conf* after them, which wins.
private_dpkg() {
    "${fake[@]}" dpkg --root="$root" --admindir="$root/var/lib/dpkg" --log=/dev/null \
        --force-depends --refuse-confold --refuse-confnew --refuse-confdef --refuse-confmiss \
        "$@" </dev/null
}
# expect_list CASE TEXT: the site list holds TEXT, and the data folder's
# link still leads to it.
expect_list() {
    [ "$(cat "$root/$site")" = "$2" ] || fail "$1: the site list is not as it should be:
$(diff <(echo "$2") "$root/$site" || true)"
    [ "$(readlink "$root/$link")" = "/$site" ] || fail "$1: /$link no longer links to /$site"
}
upgrade() { # CASE PACKAGE [dpkg options]
    private_dpkg "${@:3}" -i "$scratch/$2.deb" >"$root.log" 2>&1 ||
        { cat "$root.log"; fail "$1: the upgrade failed"; }
}

new_root keep
upgrade "untouched list" newer-list
expect_list "untouched list" "$shipped"
[ ! -e "$root/$site.dpkg-dist" ] || fail "untouched list: dpkg left a .dpkg-dist"

new_root edit
upgrade "edited list, same list shipped" same-list
expect_list "edited list, same list shipped" "$edited"

new_root edit
if private_dpkg -i "$scratch/newer-list.deb" >"$root.log" 2>&1; then
    cat "$root.log"
    fail "edited list, newer list shipped: dpkg did not ask before replacing it"
fi
grep -q "^Configuration file '/$site'" "$root.log" ||
    { cat "$root.log"; fail "edited list, newer list shipped: dpkg failed, but did not ask"; }
expect_list "edited list, unanswered" "$edited"

new_root edit
upgrade "edited list, kept" newer-list --force-confold
expect_list "edited list, kept" "$edited"
[ "$(cat "$root/$site.dpkg-dist")" = "$shipped" ] || fail "edited list, kept: no newer list beside it"

new_root edit
upgrade "edited list, replaced" newer-list --force-confnew
expect_list "edited list, replaced" "$shipped"
[ "$(cat "$root/$site.dpkg-old")" = "$edited" ] || fail "edited list, replaced: the edit is not kept aside"

new_root edit
private_dpkg -r plurinoms >"$root.log" 2>&1 || { cat "$root.log"; fail "the package does not remove"; }
[ "$(cat "$root/$site")" = "$edited" ] || fail "removed: the edited list is gone"
[ ! -e "$root/usr/bin/plurinoms" ] || fail "removed: the program is still there"
private_dpkg -P plurinoms >"$root.log" 2>&1 || { cat "$root.log"; fail "the package does not purge"; }
[ ! -e "$root/$site" ] || fail "purged: the site list is still there"

echo "site-list-upgrade: an edited site list survives every upgrade and removal; purge removes it"
