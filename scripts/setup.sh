# Sourced by scripts/run and scripts/test: installs the Debian packages that are
# missing, through sudo when not root, and skips the work when all are there.

# What building and running the program needs: fonts-liberation2 carries the
# face that the windows were measured in (Liberation Sans), and
# qt6-translations-l10n the French of the texts that Qt draws itself (Annuler,
# Copier, Coller...).
RUN_PACKAGES=(cmake make g++ qt6-base-dev qt6-base-dev-tools fonts-dejavu-core fonts-liberation2
    qt6-translations-l10n)
# What the tests need beyond that.
# hunspell-fr-classical is named so that the dictionary test always meets the same
# variant of the French dictionary (hunspell-fr accepts any of three).
# The install test validates the menu entry, the AppStream metadata and the
# manual pages, and starts the program from its menu entry with gio. The
# accessibility tests run the program on an AT-SPI bus of their own (at-spi2-core,
# the D-Bus daemon and tools) under the Orca screen reader, and read the
# accessibility tree with Debian's python3 and pyatspi.
TEST_PACKAGES=(xvfb xauth x11-utils hunspell hunspell-fr hunspell-fr-classical clang libclang-rt-14-dev valgrind xdotool
    desktop-file-utils appstream man-db libglib2.0-bin
    at-spi2-core dbus-daemon dbus-bin dbus-x11 python3 python3-pyatspi orca)
# What scripts/screenshot needs beyond the tests: GDK to photograph the screen.
SCREENSHOT_PACKAGES=(python3-gi gir1.2-gtk-3.0)

# What scripts/package needs beyond the build: dpkg-shlibdeps (dpkg-dev) and
# file for the dependencies, dpkg-buildflags, and lintian.
PACKAGE_PACKAGES=(dpkg-dev file lintian)

install_packages() {
    local missing=() pkg
    for pkg in "$@"; do
        dpkg-query -W -f='${Status}\n' "$pkg" 2>/dev/null | grep -q '^install ok installed$' ||
            missing+=("$pkg")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing: ${missing[*]}"
    local sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -qq --no-install-recommends "${missing[@]}" </dev/null
}

# Configures and builds the tree in build directory $1, with extra CMake options after it.
build_tree() {
    local dir=$1
    shift
    cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
    cmake --build "$dir" -j "$(nproc)"
}
