# shellcheck shell=bash
# Shared setup for the scripts in tools/: the repo root, build parallelism and the environment
# every build wants. Sourced, never run.

CARRYON_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
# shellcheck source=tools/lib/install-deps.sh
source "$CARRYON_ROOT/tools/lib/install-deps.sh"

# Parallel build jobs: every core unless CARRYON_JOBS says otherwise.
CARRYON_JOBS="${CARRYON_JOBS:-$(nproc)}"

# Emscripten 3.1.6 on Debian finds its JavaScript helpers (acorn, …) only through NODE_PATH.
export NODE_PATH="${NODE_PATH:-/usr/share/nodejs}"
# ccache keys on paths relative to the repo, so a clone in another folder reuses the cache.
export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$CARRYON_ROOT}"

# carryon_configure_and_build <preset> [cmake --build args...]
carryon_configure_and_build() {
    local preset="$1"
    shift
    # The page's packing step minifies with terser, from web/node_modules.
    if [[ "$preset" == web && ! -d "$CARRYON_ROOT/web/node_modules/terser" ]]; then
        (cd "$CARRYON_ROOT/web" && npm ci --no-audit --no-fund) || return 1
    fi
    cmake --preset "$preset" >/dev/null &&
        cmake --build --preset "$preset" -j "$CARRYON_JOBS" "$@"
}
