#!/usr/bin/env bash
# Keeps the package lists of scripts/setup.sh and debian/control in step, so
# that what the scripts build with is what the package builds with:
# - every build dependency of debian/control is installed by the scripts: the
#   build's in RUN_PACKAGES, the tests' (<!nocheck>) in RUN_PACKAGES or
#   TEST_PACKAGES, debhelper in PACKAGE_PACKAGES;
# - every package of RUN_PACKAGES is a build dependency, a dependency of a
#   binary package (what the programs need at run time), or one of the few
#   named below, each with its reason.
# A package added to a list of scripts/setup.sh and not to debian/control, or
# the other way round, fails here with its name.
# Usage: package-lists.sh SOURCE_DIR
set -euo pipefail
source=$1
source "$source/scripts/setup.sh"
source "$source/scripts/debian-control.sh"
control=$source/debian/control
failures=0
fail() {
    echo "package-lists: $*" >&2
    failures=$((failures + 1))
}

# Build-essential is always there for a package build, and Build-Depends may
# not name its members. fonts-dejavu-core gives the scripts' runs of the
# program a fallback face on a bare machine; the package's fontconfig already
# depends on a face.
not_in_control=(g++ make fonts-dejavu-core)

in_list() { # NAME LIST...: whether NAME is one of LIST
    local name=$1 item
    shift
    for item in "$@"; do [ "$item" = "$name" ] && return 0; done
    return 1
}

mapfile -t build_depends < <(control_relations "$control" Build-Depends)
[ ${#build_depends[@]} -gt 0 ] || fail "debian/control names no Build-Depends"
mapfile -t run_depends < <(control_relations "$control" Depends
    control_relations "$control" Recommends)
built_with=()
for relation in "${build_depends[@]}"; do
    name=${relation%% *}
    built_with+=("$name")
    case $relation in
    *"|"*) fail "Build-Depends: '$relation': an alternative cannot be kept in step" ;;
    debhelper-compat) in_list debhelper "${PACKAGE_PACKAGES[@]}" ||
        fail "Build-Depends: debhelper-compat, but PACKAGE_PACKAGES has no debhelper" ;;
    *"<!nocheck>"*) in_list "$name" "${RUN_PACKAGES[@]}" "${TEST_PACKAGES[@]}" ||
        fail "Build-Depends: the tests need $name, which TEST_PACKAGES does not install" ;;
    *" <"*) fail "Build-Depends: '$relation': a build profile other than !nocheck" ;;
    *) in_list "$name" "${RUN_PACKAGES[@]}" ||
        fail "Build-Depends: $name, which RUN_PACKAGES does not install" ;;
    esac
done
for name in "${RUN_PACKAGES[@]}"; do
    in_list "$name" "${built_with[@]}" "${run_depends[@]%% *}" "${not_in_control[@]}" ||
        fail "RUN_PACKAGES installs $name, which debian/control names neither in Build-Depends nor in a Depends or Recommends"
done

[ "$failures" -eq 0 ] || exit 1
echo "package-lists: debian/control and scripts/setup.sh agree on ${#build_depends[@]} build dependencies"
