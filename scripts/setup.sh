#!/usr/bin/env bash
# Installs what the build needs from Debian's packages; quick and quiet when all is there.
set -euo pipefail
pkgs=(g++ cmake make pkg-config libgtest-dev libgmock-dev libbenchmark-dev
      libcairo2-dev libfontconfig-dev fonts-dejavu-core libcminpack-dev
      zlib1g-dev  # the PDF writer compresses its streams (loaded at run time)
      poppler-utils qpdf  # the tests read and check the PDFs of the print-list renderer
      libsdl2-dev xvfb xauth
      libx11-dev  # the window's tests read what the display shows (Xlib)
      openbox xdotool)  # the window's tests: a window manager, and a pointer and keys from outside the program
missing=()
for p in "${pkgs[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "setup: installing ${missing[*]}"
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -qq
  $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi
