#!/usr/bin/env bash
# Shared set-up for ./play and ./test: install missing Debian packages (when we can),
# then configure and build the given CMake preset.
set -euo pipefail

PACKAGES=(
  build-essential cmake ninja-build pkg-config clang clang-format libclang-rt-14-dev python3
  libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev
  nlohmann-json3-dev libcli11-dev libsqlite3-dev libcurl4-openssl-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  libfluidsynth-dev libsndfile1-dev libcairo2-dev
  musescore-general-soundfont-small
  fonts-comfortaa fonts-quicksand fonts-noto-core fonts-dejavu-core
  sox
)

# The web build (scripts/web/): Debian's Emscripten, the tools that unpack and prepare Debian's
# source packages, and Chromium for the browser test.
WEB_PACKAGES=(emscripten dpkg-dev tcl chromium)

install_web_packages() {
  install_missing_packages "${WEB_PACKAGES[@]}"
  # Node.js and npm usually come with the machine; Debian's only where they are missing.
  if ! command -v npm >/dev/null; then install_missing_packages nodejs npm; fi
}

install_missing_packages() {
  local wanted=("${PACKAGES[@]}")
  [ $# -gt 0 ] && wanted=("$@")
  local missing=()
  for p in "${wanted[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  local sudo=""
  if [ "$(id -u)" -ne 0 ]; then
    if command -v sudo >/dev/null && sudo -n true 2>/dev/null; then sudo="sudo -n"; else
      echo "setup: missing packages (${missing[*]}) and no root/sudo to install them" >&2
      return 1
    fi
  fi
  echo "setup: installing ${missing[*]}" >&2
  $sudo env DEBIAN_FRONTEND=noninteractive apt-get update -qq || true
  $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
}

# Builds a preset: release builds only the game and its content (what ./play runs); the test
# preset builds everything (suites and benchmarks).
build_preset() {
  local preset="$1"
  local targets=()
  [ "$preset" = release ] && targets=(--target looptroupe content)
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" --parallel "${LT_JOBS:-$(nproc)}" "${targets[@]}"
}

# Fails when a tracked C/C++ source differs from what the repository's .clang-format makes of it.
check_format() {
  local format
  format="$(command -v clang-format-14 || command -v clang-format || true)"
  if [ -z "$format" ]; then
    echo "setup: clang-format is missing (package clang-format)" >&2
    return 1
  fi
  git rev-parse --is-inside-work-tree >/dev/null 2>&1 || return 0  # an export without history
  git ls-files -z -- '*.cpp' '*.hpp' '*.h' '*.c' | xargs -0 -r -P 4 -n 40 "$format" --dry-run -Werror
}
