# Shared by ./run and ./test: installs what is missing and builds. Source it from the project's root.

GAME_PACKAGES=(
    g++ cmake ninja-build pkg-config mold ccache python3 python3-numpy python3-pil librsvg2-bin
    libsdl2-dev libpng-dev libwebp-dev libsdl2-mixer-dev libgles-dev libfreetype-dev libglm-dev libfmt-dev
    nlohmann-json3-dev libgmp-dev libpugixml-dev libsqlite3-dev libcurl4-openssl-dev libssl-dev libcli11-dev
    libgtest-dev libgmock-dev libbenchmark-dev libcpp-httplib-dev
    libgles2 libegl1 libgl1 libgl1-mesa-dri ca-certificates tzdata fonts-noto-cjk fonts-dejavu-core fonts-dosis
)
TEST_PACKAGES=(xvfb xauth xdotool x11-utils twm clang-14 libclang-rt-14-dev)

install_packages() {
    if ! command -v dpkg-query >/dev/null || ! command -v apt-get >/dev/null; then
        echo "Baize sets itself up on Debian only. Install what matches these packages, then run" \
            "'cmake --preset default && cmake --build build': $*" >&2
        exit 1
    fi
    local package missing=() as_root=()
    for package in "$@"; do
        [ "$(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null)" = installed ] || missing+=("$package")
    done
    [ ${#missing[@]} -gt 0 ] || return 0
    if [ "$(id -u)" != 0 ]; then
        if ! command -v sudo >/dev/null; then
            echo "Baize needs packages that are not installed, and there is no sudo. As root (su -), run:" \
                "apt-get update && apt-get install -y --no-install-recommends ${missing[*]}" >&2
            exit 1
        fi
        as_root=(sudo)
    fi
    echo "Installing: ${missing[*]}" >&2
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET]
build() {
    cmake --preset "$1" --log-level=WARNING >/dev/null
    cmake --build --preset "$1" --target "${2:-all}" >&2
}
