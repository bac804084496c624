# Shared set-up of scripts/play and scripts/test: installs the Debian packages the build needs
# (only the missing ones, so a second run costs one dpkg query) and configures the build.
# shellcheck shell=bash

KELDRIN_PACKAGES=(
  build-essential cmake ninja-build pkg-config clang libclang-rt-14-dev
  libsdl2-dev libsdl2-mixer-dev libepoxy-dev libgles-dev libegl-dev libegl-mesa0 libgl1-mesa-dri
  libglm-dev nlohmann-json3-dev libstb-dev libtinyobjloader-dev libfreetype-dev
  libcurl4-openssl-dev libcpp-httplib-dev libgtest-dev libgmock-dev libbenchmark-dev
  fonts-noto-core libutf8proc-dev python3-fonttools libharfbuzz-bin python3 python3-cairo python3-pil
)

keldrin_install_packages() {
  local missing=()
  local p
  for p in "${KELDRIN_PACKAGES[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
      missing+=("$p")
    fi
  done
  if [ ${#missing[@]} -eq 0 ]; then
    return 0
  fi
  echo "Installing missing packages: ${missing[*]}"
  local sudo=""
  if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
  export DEBIAN_FRONTEND=noninteractive
  $sudo apt-get update -q
  $sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
}

# Without a display SDL would quietly draw offscreen and the game would run with nothing on screen:
# refuse unless the run is headless, asks only for the help or a floors report, or names its video
# driver (SDL_VIDEODRIVER=offscreen renders without a display on purpose).
keldrin_require_display() {
  local arg
  for arg in "$@"; do
    case "$arg" in
      --headless | --help | -h | --floors-report) return 0 ;;
    esac
  done
  if [ -n "${SDL_VIDEODRIVER:-}" ] || [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
    return 0
  fi
  echo "No display: add --headless, or set DISPLAY (SDL_VIDEODRIVER=offscreen renders without one)" >&2
  return 2
}

keldrin_configure() {
  local preset="$1"
  if [ ! -f "build/$preset/build.ninja" ]; then
    cmake --preset "$preset"
  fi
}
