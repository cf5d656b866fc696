#!/usr/bin/env bash
# Runs the package's autopkgtest (debian/tests) with the null runner on the
# packages that scripts/package built in DIR. That runner works on this
# machine itself: it installs the package and the tests' dependencies. So
# this runs only where the package is not installed already, and purges it
# again afterwards, whether the tests pass or not; the tests' dependencies
# (xvfb, xauth, x11-utils) stay, like the scripts' other packages. Needs root
# or sudo. The logs go to DIR/autopkgtest/.
# Usage: run-autopkgtest.sh DIR
set -euo pipefail
dir=$(realpath "$1")
changes=$(ls "$dir"/plurinoms_*.changes)
sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)

# dpkg-query fails when no package of the name was ever known here.
installed=$({ dpkg-query -W -f='${Package} ${Status}\n' 'plurinoms*' 2>/dev/null || true; } |
    sed -n 's/ install ok installed$//p')
if [ -n "$installed" ]; then
    echo "run-autopkgtest: $installed already installed on this machine; the null runner" >&2
    echo "would replace it. Remove it first, or run autopkgtest in a testbed of its own." >&2
    exit 1
fi
if [ -e /etc/plurinoms ]; then
    echo "run-autopkgtest: /etc/plurinoms is there, from another install; installing the" >&2
    echo "package over it and purging it would remove that site list. Run it in a testbed." >&2
    exit 1
fi
purge() {
    local packages
    packages=$({ dpkg-query -W -f='${Package} ${db:Status-Abbrev}\n' 'plurinoms*' 2>/dev/null || true; } |
        awk '$2 != "un" { print $1 }')
    [ -z "$packages" ] || "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get purge -y -qq $packages </dev/null
}
trap purge EXIT
rm -rf "$dir/autopkgtest"
"${sudo[@]}" autopkgtest --output-dir "$dir/autopkgtest" "$changes" -- null
