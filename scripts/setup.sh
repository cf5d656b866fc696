# Sourced by scripts/run and scripts/test: installs the Debian packages that are
# missing, through sudo when not root, and skips the work when all are there.

# What building and running the program needs: fonts-liberation2 carries the
# face that the windows were measured in (Liberation Sans), and
# qt6-translations-l10n the French of the texts that Qt draws itself (Annuler,
# Copier, Coller...). The checker links libhunspell, found through pkgconf, for
# the French dictionary's remarks (the dictionary itself is hunspell-fr).
RUN_PACKAGES=(cmake make g++ qt6-base-dev qt6-base-dev-tools fonts-dejavu-core fonts-liberation2
    qt6-translations-l10n pkgconf libhunspell-dev)
# What the tests need beyond that.
# hunspell-fr-classical is named so that the dictionary test always meets the same
# variant of the French dictionary (hunspell-fr accepts any of three).
# The install test validates the menu entry, the AppStream metadata and the
# manual pages, and starts the program from its menu entry with gio. The
# accessibility tests run the program on an AT-SPI bus of their own (at-spi2-core,
# the D-Bus daemon and tools) under the Orca screen reader, and read the
# accessibility tree with Debian's python3 and pyatspi. The themed-desktop test
# runs the program under the platform themes that desktops install (qt6ct and
# the GTK one); the screen test lays monitors side by side with xrandr
# (x11-xserver-utils); a start on Wayland without a compositor is told apart
# from a missing plugin only with Qt's Wayland plugin (qt6-wayland; without it,
# as in a package build, the no-display test expects the advice to install it). The
# lessons' menu entries are read back with GLib's own reader (python3-gi),
# their worksheets from the PDF with poppler-utils (pdftotext, pdfinfo,
# pdffonts, pdftoppm).
TEST_PACKAGES=(xvfb x11-utils hunspell hunspell-fr hunspell-fr-classical valgrind xdotool
    desktop-file-utils appstream man-db libglib2.0-bin
    at-spi2-core dbus-daemon dbus-bin dbus-x11 python3 python3-pyatspi orca
    qt6ct qt6-gtk-platformtheme x11-xserver-utils qt6-wayland python3-gi poppler-utils)
# The on-screen checks run the programs under three real window managers, with a
# panel.
TEST_PACKAGES+=(openbox metacity xfwm4 tint2)
# The benchmarks are compiled in the test build so that they cannot rot:
# Google Benchmark, and Xlib for the client that waits for the window.
TEST_PACKAGES+=(libbenchmark-dev libx11-dev)
# What fuzzing needs (scripts/fuzz) beyond cmake and make: clang, and then the
# runtime of its libFuzzer and sanitizers, whose package carries clang's major
# version (libclang-rt-14-dev for clang 14 on Debian 12); install_fuzz_packages
# takes that version from the installed clang.
FUZZ_PACKAGES=(cmake make clang)
# The fuzz build configures the noun library's own CMakeLists.txt, which
# finds libhunspell for its dictionary part through pkgconf.
FUZZ_PACKAGES+=(pkgconf libhunspell-dev)
# What scripts/screenshot needs beyond the tests: GDK to photograph the screen.
SCREENSHOT_PACKAGES=(python3-gi gir1.2-gtk-3.0)
# What the benchmarks (scripts/bench, scripts/bench-startup) need beyond the run packages:
# Google Benchmark, Xlib for the client that waits for the window, Xvfb and
# xdpyinfo, and the profilers used when a target is missed.
BENCH_PACKAGES=(libbenchmark-dev libx11-dev xvfb x11-utils linux-perf valgrind)

# What scripts/package needs beyond the build dependencies that it reads from
# debian/control: dpkg-buildpackage (dpkg-dev, which wants build-essential),
# debhelper, lintian, and fakeroot for the upgrade check's private dpkg.
PACKAGE_PACKAGES=(dpkg-dev lintian build-essential debhelper fakeroot)
# What scripts/package --autopkgtest needs beyond that.
AUTOPKGTEST_PACKAGES=(autopkgtest)

# A command that a package provides, to tell on a machine without dpkg whether
# something like it is installed; empty when there is no such simple probe.
package_probe() {
    case $1 in
    cmake | make | g++ | clang | hunspell | valgrind | xdotool) echo "$1" ;;
    pkgconf) echo pkg-config ;;
    xvfb) echo Xvfb ;;
    x11-utils) echo xdpyinfo ;;
    qt6-base-dev-tools) echo qtpaths6 ;;
    esac
}

# Installs the Debian packages named that are missing, through sudo when not
# root. Where it cannot (not Debian, or neither root nor sudo), it names what
# is missing and how to install it, and fails.
install_packages() {
    local missing=() pkg probe
    if ! command -v dpkg-query >/dev/null 2>&1 || ! command -v apt-get >/dev/null 2>&1; then
        # Not Debian: the names are Debian's, so check what can be checked.
        for pkg in "$@"; do
            probe=$(package_probe "$pkg")
            [ -n "$probe" ] && ! command -v "$probe" >/dev/null 2>&1 && missing+=("$pkg ($probe)")
        done
        if [ ${#missing[@]} -gt 0 ]; then
            echo "This is not a Debian system, so nothing is installed for you." >&2
            echo "Missing, by Debian package name (and the command it gives): ${missing[*]}" >&2
            echo "Install the equivalents with your system's package manager, then run again." >&2
            echo "Needed in all: $*" >&2
            return 1
        fi
        return 0
    fi
    for pkg in "$@"; do
        dpkg-query -W -f='${Status}\n' "$pkg" 2>/dev/null | grep -q '^install ok installed$' ||
            missing+=("$pkg")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    local sudo=()
    if [ "$(id -u)" -ne 0 ]; then
        if ! command -v sudo >/dev/null 2>&1; then
            echo "Missing Debian packages: ${missing[*]}" >&2
            echo "There is no sudo here: install them as root, then run again:" >&2
            echo "    apt-get update && apt-get install --no-install-recommends ${missing[*]}" >&2
            return 1
        fi
        sudo=(sudo)
    fi
    echo "Installing: ${missing[*]}"
    # Another install on the machine (a second checkout's scripts, the
    # system's own updates) holds dpkg's lock for a while: wait for it.
    local wait=(-o DPkg::Lock::Timeout=600)
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get "${wait[@]}" update -qq
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get "${wait[@]}" install -y -qq --no-install-recommends "${missing[@]}" </dev/null
}

# Installs FUZZ_PACKAGES, then the clang runtime that matches the clang installed.
install_fuzz_packages() {
    install_packages "${FUZZ_PACKAGES[@]}" || return 1
    local major
    major=$(clang --version | sed -n 's/.*clang version \([0-9][0-9]*\).*/\1/p' | head -n 1)
    if [ -z "$major" ]; then
        echo "Cannot tell the version of clang from: $(clang --version | head -n 1)" >&2
        return 1
    fi
    install_packages "libclang-rt-$major-dev"
}

# Configures the tree in build directory $1, with extra CMake options after it;
# build_tree then builds everything, tests included.
configure_tree() {
    local dir=$1
    shift
    cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
}
build_tree() {
    configure_tree "$@"
    cmake --build "$1" -j "$(nproc)"
}
# The three programs alone, without the test programs (scripts/run).
build_programs() {
    configure_tree "$@"
    cmake --build "$1" -j "$(nproc)" --target plurinoms plurinoms-check plurinoms-listes
}
