# Shared by ./play and ./check, which source it from the top of the tree.

# One compiler a core, as far as there is about 1 GiB of memory for each. TARNABY_JOBS overrides it, and is passed on
# to what the build and the tests run in parallel themselves, such as the level rest check's workers.
default_jobs() {
    local cores memory
    cores=$(nproc)
    memory=$(awk '/^MemTotal/ { print int($2 / 1048576) }' /proc/meminfo)
    echo $((cores < memory ? cores : (memory > 1 ? memory : 1)))
}
export TARNABY_JOBS=${TARNABY_JOBS:-$(default_jobs)}
jobs=$TARNABY_JOBS

# install_missing_packages [MODE]: those that everyone needs, and those that packages.txt marks for a mode of ./check.
install_missing_packages() {
    local wanted missing=() package as_root=()
    mapfile -t wanted < <(awk -v mode="${1:-}" '/^[a-z]/ && (NF == 1 || $2 == mode) { print $1 }' packages.txt)

    if ! command -v apt-get >/dev/null || ! command -v dpkg-query >/dev/null; then
        echo "This is not a Debian system. Tarnaby needs the equivalents of these packages:"
        echo "  ${wanted[*]}"
        return
    fi
    for package in "${wanted[@]}"; do
        dpkg-query -W -f='${Status}\n' "$package" 2>/dev/null | grep -q 'ok installed' || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    echo "Installing missing packages: ${missing[*]}"
    if ((EUID != 0)); then
        if ! command -v sudo >/dev/null; then
            echo "Neither root nor sudo is available: install them as root, then try again." >&2
            exit 1
        fi
        as_root=(sudo)
    fi
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    cmake --preset "$preset" --log-level=WARNING >/dev/null
    cmake --build --preset "$preset" -j "$jobs" --target "${@:-all}"
}
