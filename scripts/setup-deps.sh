#!/usr/bin/env bash
# Installs the Debian packages the game needs to build, test and run.
# Idempotent: only missing packages are installed. Works as root or via sudo.
set -euo pipefail

packages=(
    build-essential cmake ninja-build pkg-config git ccache
    libsdl2-dev libsdl2-ttf-dev libsdl2-mixer-dev libsdl2-image-dev
    libbox2d-dev nlohmann-json3-dev libfmt-dev libcli11-dev libssl-dev
    libgtest-dev libgmock-dev libbenchmark-dev
    xvfb fonts-dejavu-core
)

missing=()
for pkg in "${packages[@]}"; do
    status=$(dpkg-query -W -f='${db:Status-Status}' "$pkg" 2>/dev/null || true)
    [ "$status" = "installed" ] || missing+=("$pkg")
done

if [ ${#missing[@]} -eq 0 ]; then
    exit 0
fi

if [ "$(id -u)" -eq 0 ]; then
    sudo=()
elif command -v sudo >/dev/null 2>&1; then
    sudo=(sudo)
else
    echo "setup-deps: need root or sudo to install: ${missing[*]}" >&2
    exit 1
fi

echo "setup-deps: installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -q
"${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
