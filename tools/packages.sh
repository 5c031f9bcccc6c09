# shellcheck shell=bash
# The Debian packages that Tumblewick needs, and the means to install them. Sourced by ./play and ./check.

PLAY_PACKAGES=(
    g++ cmake ninja-build pkg-config
    libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libsdl2-ttf-dev libbox2d-dev
    libpugixml-dev nlohmann-json3-dev libcurl4-openssl-dev libcli11-dev
    ca-certificates fonts-dejavu-core xdg-utils
)

CHECK_PACKAGES=(
    "${PLAY_PACKAGES[@]}"
    clang libclang-rt-dev clang-format clang-tidy libgtest-dev libgmock-dev libbenchmark-dev
    python3 python3-pil python3-numpy vorbis-tools
    xvfb xauth xdotool libgl1-mesa-dri desktop-file-utils appstream
)

install_packages() {
    if ! command -v apt-get >/dev/null || ! command -v dpkg-query >/dev/null; then
        echo "This is not a Debian system. Make sure that you have your distribution's equivalents of:"
        echo "  $*"
        return
    fi

    local package missing=()
    for package in "$@"; do
        dpkg-query -W -f='${Status}\n' "$package" 2>/dev/null | grep -q 'ok installed' || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    local as_root=()
    ((EUID == 0)) || as_root=(sudo)
    echo "Installing: ${missing[*]}"
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}
