# shellcheck shell=bash
# Installs the Debian packages a tool needs, only those that are missing.
# Sourced by tools/play, tools/test and tools/bench:  carryon_install_deps native|all
# (native: build and run the game; all: also the web build and the test extras).

CARRYON_NATIVE_PACKAGES=(
    cmake ninja-build g++-12 ccache pkg-config   # the build
    libglm-dev                                   # vectors, quaternions
    nlohmann-json3-dev                           # content files
    libpugixml-dev                               # XML records
    libstb-dev                                   # fonts, PNG, noise
    libglfw3-dev libegl-dev libgles-dev          # window, GLES 3 context, offscreen EGL
    libegl-mesa0 libgl1-mesa-dri                 # Mesa's software GL for headless frames
    libopenal-dev                                # audio
    fonts-lato                                   # the UI font (Lato Black), baked at build time
    googletest libgtest-dev libgmock-dev         # unit and scenario tests
    libbenchmark-dev                             # benchmarks
)
CARRYON_TEST_PACKAGES=(
    emscripten nodejs                            # the WebAssembly build and its test run
    zopfli                                       # the page's wasm, gzipped about 6 % smaller
    xvfb xauth xdotool                           # a virtual display and a mouse for window tests
    chromium                                     # the browser tests (headless, WebGL2 in software)
)

carryon_missing_packages() {
    local pkg
    for pkg in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed'; then
            printf '%s\n' "$pkg"
        fi
    done
}

carryon_install_deps() {
    local group="${1:-all}"
    local wanted=("${CARRYON_NATIVE_PACKAGES[@]}")
    if [[ "$group" == all ]]; then
        wanted+=("${CARRYON_TEST_PACKAGES[@]}")
    fi
    local missing
    mapfile -t missing < <(carryon_missing_packages "${wanted[@]}")
    if ((${#missing[@]} == 0)); then
        return 0
    fi

    echo "Installing missing Debian packages: ${missing[*]}"
    local -a as_root=()
    if ((EUID != 0)); then
        if command -v sudo >/dev/null 2>&1; then
            as_root=(sudo)
        else
            echo "error: these packages are missing and installing them needs root (no sudo):" >&2
            echo "  apt-get install -y ${missing[*]}" >&2
            return 1
        fi
    fi
    local -a apt_options=(-o DPkg::Lock::Timeout=600 -o APT::Install-Recommends=false)
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get "${apt_options[@]}" update -q
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get "${apt_options[@]}" install -y -q "${missing[@]}"
}
