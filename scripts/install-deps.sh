#!/usr/bin/env bash
# Installs what building, testing and running dayleaf needs on Debian and
# generates the Japanese locale Wine runs under. Run as root; when everything
# is there already it changes nothing and needs no root.
set -euo pipefail

packages=(
  cmake g++ googletest libgtest-dev libbenchmark-dev clang libclang-rt-14-dev
  # The native presets link with lld: quicker than ld on every warm run.
  lld
  # Every preset compiles through ccache, so a second build of the same sources is quick.
  ccache
  g++-mingw-w64-x86-64 g++-mingw-w64-i686
  wine wine64 xvfb xauth x11-utils locales fonts-noto-cjk imagemagick
  # makensis builds the Windows installer (scripts/dist.sh, the installer's Wine case).
  nsis
  # The clock synchronisation tests ask a chronyd of their own on 127.0.0.1;
  # on a machine with systemd the package also becomes its time service.
  chrony
  # On Linux dayleaf plays wave files through ALSA's library, loaded at run time.
  libasound2
  # The mail tests run an SMTP server of their own on 127.0.0.1 (Python's
  # aiosmtpd) with certificates made by openssl; BSMTP's TLS on Linux.
  python3-aiosmtpd openssl libssl-dev
)

installed() { dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q 'install ok installed'; }
japanese_locale() { locale -a 2>/dev/null | grep -qi '^ja_JP\.utf-\?8$'; }

# One question to dpkg for all of them (one each takes seconds).
mapfile -t present < <(dpkg-query -W -f='${Package} ${Status}\n' "${packages[@]}" 2>/dev/null |
  sed -n 's/ install ok installed$//p')
missing=()
for package in "${packages[@]}"; do
  [[ " ${present[*]} " == *" $package "* ]] || missing+=("$package")
done
# The iCalendar tests read and write .ics files with ical.js, which npm
# installs into the build tree when the tests run. A machine may carry a
# Node.js of its own (whose package brings npm): Debian's are taken only
# when there is none.
command -v npm >/dev/null || missing+=(nodejs npm)
# With wine32 present the wine launcher picks the 32-bit loader, which this
# machine cannot run: only wine64 may be there.
wine32=0
installed wine32:i386 && wine32=1

if ((${#missing[@]} == 0 && wine32 == 0)) && japanese_locale; then
  echo "install-deps: everything is installed"
  exit 0
fi
if ((EUID != 0)) && command -v sudo >/dev/null; then
  exec sudo bash "$0" "$@"
fi
if ((EUID != 0)); then
  echo "install-deps: packages (${missing[*]:-none}), the ja_JP.UTF-8 locale or the removal of wine32 needed: run it as root" >&2
  exit 1
fi

export DEBIAN_FRONTEND=noninteractive
if ((wine32)); then
  apt-get remove -y wine32:i386
fi
if ((${#missing[@]} > 0)); then
  echo "install-deps: installing ${missing[*]}"
  apt-get update -q
  apt-get install -y -q "${missing[@]}"
fi
if ! japanese_locale; then
  if grep -q '^# *ja_JP.UTF-8 UTF-8' /etc/locale.gen; then
    sed -i 's/^# *ja_JP.UTF-8 UTF-8/ja_JP.UTF-8 UTF-8/' /etc/locale.gen
  elif ! grep -q '^ja_JP.UTF-8 UTF-8' /etc/locale.gen; then
    echo 'ja_JP.UTF-8 UTF-8' >>/etc/locale.gen
  fi
  locale-gen
fi
echo "install-deps: done"
