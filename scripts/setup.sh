# Sourced by the other scripts: moves to the project's root, and offers install_packages and build.

set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

# Installs whatever packages.txt lists and the machine lacks.
install_packages() {
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not Debian. Make sure that the packages in packages.txt, or their like, are installed." >&2
        return
    fi

    local package missing=()
    for package in $(sed 's/#.*//' packages.txt); do
        if [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) != installed* ]]; then
            missing+=("$package")
        fi
    done
    if ((${#missing[@]} == 0)); then
        return
    fi

    echo "Installing ${missing[*]}"
    local as_root=()
    if ((EUID != 0)); then
        if ! command -v sudo >/dev/null; then
            echo "Installing them needs root: run this once as root, or install sudo first." >&2
            exit 1
        fi
        as_root=(sudo)
    fi
    "${as_root[@]}" apt-get update
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    if [[ ! -f build/$preset/build.ninja ]]; then
        cmake --preset "$preset" --log-level=WARNING
    fi
    ninja -C "build/$preset" -j "${ZARVO_JOBS:-$(nproc)}" "$@"
}

# run_tests PRESET [CTEST OPTION...]
run_tests() {
    local preset=$1
    shift
    LSAN_OPTIONS="suppressions=$PWD/tests/sanitizer_leaks.txt${LSAN_OPTIONS:+:$LSAN_OPTIONS}" \
        ctest --test-dir "build/$preset" -j "${ZARVO_JOBS:-$(nproc)}" --output-on-failure --no-tests=error "$@"
}
