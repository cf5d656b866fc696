# Sourced by scripts/run and scripts/test: installs the Debian packages that are
# missing, through sudo when not root, and skips the work when all are there.

# What building and running the program needs.
RUN_PACKAGES=(cmake make g++ qt6-base-dev qt6-base-dev-tools fonts-dejavu-core)
# What the tests need beyond that.
# hunspell-fr-classical is named so that the dictionary test always meets the same
# variant of the French dictionary (hunspell-fr accepts any of three).
TEST_PACKAGES=(xvfb xauth x11-utils hunspell hunspell-fr hunspell-fr-classical clang libclang-rt-14-dev valgrind xdotool)
# What the benchmarks (scripts/bench, scripts/bench-startup) need beyond the run packages:
# Google Benchmark, Xlib for the client that waits for the window, Xvfb and
# xdpyinfo, and the profilers used when a target is missed.
BENCH_PACKAGES=(libbenchmark-dev libx11-dev xvfb xauth x11-utils linux-perf valgrind)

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
