#!/usr/bin/env bash
# Installs the Debian packages the build, the tests, the window and the
# Debian package need, only those missing. Sourced by ./run, ./test and
# ./package.
dv_packages=(cmake g++ make pkg-config qt6-base-dev qt6-translations-l10n libgtest-dev libgmock-dev libbenchmark-dev
  fonts-crosextra-carlito fonts-wine fonts-dejavu-core xvfb xauth poppler-utils xdg-utils
  clang-14 libclang-rt-14-dev desktop-file-utils appstream dpkg-dev file)
dv_missing=()
for p in "${dv_packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || dv_missing+=("$p")
done
if [ ${#dv_missing[@]} -gt 0 ]; then
  echo "Installing: ${dv_missing[*]}"
  sudo_cmd=""
  [ "$(id -u)" -ne 0 ] && sudo_cmd="sudo"
  export DEBIAN_FRONTEND=noninteractive
  $sudo_cmd apt-get update -qq
  $sudo_cmd apt-get install -y -qq --no-install-recommends "${dv_missing[@]}" >/dev/null
fi
