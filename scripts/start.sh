#!/usr/bin/env bash
# Runs dayleaf on this machine under Wine and prints what it speaks.
#   scripts/start.sh [dayleaf arguments, such as /p]
# Builds the 64-bit program (the shipped one is 32-bit, which this machine
# cannot run), prepares the Wine prefix with the screen-reader double, and
# runs it in $DAYLEAF_DATA (default ~/.local/share/dayleaf). Without
# $DISPLAY the window opens on a virtual display. Ends when dayleaf ends.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"

bash scripts/install-deps.sh
cmake --preset win64 >/dev/null
cmake --build --preset win64 -j2

build=$root/build/win64
export WINEPREFIX=$build/wineprefix WINEDEBUG=-all LANG=ja_JP.UTF-8
export WINEDLLOVERRIDES="mscoree,mshtml="
bash scripts/wine-prefix.sh "$WINEPREFIX" "$build/tests/e2e/doubles"

# dayleaf keeps its data beside itself, as on Windows: the program as it
# ships is installed into the data folder (only changed files are copied).
data=${DAYLEAF_DATA:-$HOME/.local/share/dayleaf}
mkdir -p "$data"
cmake --install "$build" --prefix "$data" >/dev/null
log=$data/speech.log
: >"$log"
# Its Windows name, made without starting Wine here: a Wine process started
# before the display is chosen would leave the session without one.
export VBPCTK_LOG="Z:${log//\//\\}"
unset DAYLEAF_HOME DAYLEAF_SPEECH_LOG  # data beside the program; speech through the double

echo "dayleaf: data in $data; what it speaks follows"
tail -n +1 -F "$log" 2>/dev/null &
tail_pid=$!
trap 'kill "$tail_pid" 2>/dev/null' EXIT

if [[ -z ${DISPLAY:-} ]]; then
  xvfb-run -a -s '-screen 0 1280x1024x24' wine "$data/dayleaf.exe" "$@"
else
  wine "$data/dayleaf.exe" "$@"
fi
