# shellcheck shell=bash
# Sourced by the other scripts: finds the project, installs what is missing and builds.

set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
export LC_ALL=C.UTF-8

say() { printf '==> %s\n' "$*"; }
fail() { printf '%s\n' "$*" >&2; exit 1; }

is_debian_12() {
    [ -r /etc/os-release ] && (. /etc/os-release && [ "${ID:-}" = debian ] && [ "${VERSION_ID:-}" = 12 ])
}

# Installs the given Debian packages where they are missing. On another system it names them once, and lets the build
# find out whether their equivalents are there.
need_packages() {
    if ! is_debian_12; then
        [ -d build ] || printf 'This is not Debian 12, so nothing is installed. The equivalents of these are needed:\n%s\n' "$*"
        return
    fi
    local package missing=() as_root=()
    for package in "$@"; do
        [ "$(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null)" = installed ] || missing+=("$package")
    done
    [ ${#missing[@]} -gt 0 ] || return 0
    if [ "$(id -u)" -ne 0 ]; then
        command -v sudo >/dev/null || fail "Please run as root: apt-get install --no-install-recommends ${missing[*]}"
        as_root=(sudo)
    fi
    say "Installing ${missing[*]}"
    "${as_root[@]}" apt-get update
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET...]
build() {
    local preset=$1 packages
    shift
    mapfile -t packages <scripts/packages.txt
    need_packages "${packages[@]}"
    [ -f "build/$preset/build.ninja" ] || cmake --preset "$preset"
    say "Building ${*:-everything} in build/$preset"
    cmake --build --preset "$preset" --target "${@:-all}"
}
