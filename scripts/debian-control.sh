# Sourced by scripts/package and by the test that keeps scripts/setup.sh and
# debian/control in step: reads the relation fields of debian/control.

# control_relations FILE FIELD: the packages that FIELD (Build-Depends,
# Depends, ...) names in every paragraph of FILE, one a line, as "NAME" or
# "NAME <PROFILES>"; versions, architecture lists, :any and :native, and
# substitution variables are left out. Alternatives stay on one line, as
# "A | B".
control_relations() {
    awk -v field="$2" '
        /^#/ { next }
        /^[^ \t][^:]*:/ {
            name = substr($0, 1, index($0, ":") - 1)
            within = tolower(name) == tolower(field)
            if (within) value = value "," substr($0, index($0, ":") + 1)
            next
        }
        /^[ \t]/ { if (within) value = value " " $0; next }
        { within = 0 }
        END { print value }' "$1" |
        tr ',' '\n' |
        sed -E 's/\$\{[^}]*\}//g; s/\([^)]*\)//g; s/\[[^]]*\]//g; s/:(any|native)//g' |
        sed -E 's/[[:space:]]+/ /g; s/^ //; s/ $//' |
        grep -v '^$' || true
}

# build_dependencies FILE [nocheck]: the packages to install before the
# package is built, one a line: debhelper for debhelper-compat, the first of
# alternatives, and without the test-only ones (<!nocheck>) when asked.
build_dependencies() {
    control_relations "$1" Build-Depends |
        { if [ "${2:-}" = nocheck ]; then grep -v '<!nocheck>' || true; else cat; fi; } |
        sed -E 's/ .*//; s/^debhelper-compat$/debhelper/'
}
