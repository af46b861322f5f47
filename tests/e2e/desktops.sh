#!/usr/bin/env bash
# Desktops for end-to-end cases that run side by side. A case types into the
# one keyboard focus of its Wine desktop and X display, so each desktop has
# both of its own: a virtual display (Xvfb), a copy of the made Wine prefix
# with its own wineserver, kept running from case to case, and its own
# folder mapped as the drive M:.
#   desktops.sh start FOLDER PREFIX COUNT  makes FOLDER/0 .. FOLDER/COUNT-1 from PREFIX
#   desktops.sh stop FOLDER                ends their Wine processes and displays
#   desktops.sh run FOLDER COMMAND...      runs COMMAND on the desktop CTest gave
#                                          the case (resource "desktops"), else on 0
set -euo pipefail

usage() {
  echo "usage: desktops.sh start FOLDER PREFIX COUNT | stop FOLDER | run FOLDER COMMAND..." >&2
  exit 2
}
(($# >= 2)) || usage
action=$1
folder=$(realpath -m "$2")
shift 2

export WINEDEBUG=-all LANG=ja_JP.UTF-8
export WINEDLLOVERRIDES="mscoree,mshtml,winemenubuilder.exe="

use_desktop() {
  local desktop=$folder/$1
  [[ -f $desktop/display ]] || {
    echo "desktops: $desktop is not started (desktops.sh start)" >&2
    exit 1
  }
  DISPLAY=:$(<"$desktop/display")
  export DISPLAY WINEPREFIX=$desktop/wineprefix
}

stop_desktop() {
  local desktop=$1 pid
  if [[ -f $desktop/display ]]; then
    (use_desktop "${desktop##*/}" && timeout 30 wineserver -k) 2>/dev/null || true
    rm -f "$desktop/display"
  fi
  if [[ -f $desktop/resident.pid ]]; then
    kill -- "-$(<"$desktop/resident.pid")" 2>/dev/null || true
    rm -f "$desktop/resident.pid"
  fi
  if [[ -f $desktop/xvfb.pid ]]; then
    pid=$(<"$desktop/xvfb.pid")
    rm -f "$desktop/xvfb.pid"
    kill "$pid" 2>/dev/null || true
  fi
}

start_desktop() {
  local desktop=$1 prefix=$2
  stop_desktop "$desktop"
  rm -rf "$desktop"
  mkdir -p "$desktop/mapped_drive"
  cp -a "$prefix" "$desktop/wineprefix"
  ln -sfn "$desktop/mapped_drive" "$desktop/wineprefix/dosdevices/m:"
  # Xvfb writes its display number once it takes connections.
  setsid Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp \
    3>"$desktop/display.new" </dev/null >"$desktop/xvfb.log" 2>&1 &
  echo $! >"$desktop/xvfb.pid"
  for _ in $(seq 100); do
    [[ -s $desktop/display.new ]] && break
    sleep 0.1
  done
  [[ -s $desktop/display.new ]] || {
    echo "desktops: Xvfb did not start (see $desktop/xvfb.log)" >&2
    exit 1
  }
  tr -d '\n' <"$desktop/display.new" >"$desktop/display"
  rm -f "$desktop/display.new"
  use_desktop "${desktop##*/}"
  # One wineserver for all cases of the desktop, and with it Wine's own
  # services, started here so that they hold no case's output open: each case
  # starts quicker.
  setsid wineserver -p </dev/null >/dev/null 2>&1
  setsid wine cmd /c exit </dev/null >/dev/null 2>&1
  # The desktop window's process (explorer) started here, and a Wine program
  # that stays until stop: when the last program ends, Wine closes the
  # desktop window within seconds, and a case whose program started meanwhile
  # could not make its first window (CreateWindowEx: invalid window handle).
  # Started by a case, explorer would hold the case's output open. cmd waits
  # on an input that never comes; its process group is ended by stop.
  setsid bash -c 'sleep infinity | wine cmd' </dev/null >/dev/null 2>&1 &
  echo $! >"$desktop/resident.pid"
  setsid wine explorer /desktop </dev/null >/dev/null 2>&1 &
}

case $action in
  start)
    (($# == 2)) || usage
    prefix=$(realpath "$1")
    starts=()
    for ((id = 0; id < $2; id++)); do
      start_desktop "$folder/$id" "$prefix" &
      starts+=($!)
    done
    for start in "${starts[@]}"; do wait "$start"; done
    ;;
  stop)
    for desktop in "$folder"/*/; do stop_desktop "${desktop%/}"; done
    ;;
  run)
    (($# >= 1)) || usage
    # CTest names the desktop as "id:<id>,slots:1".
    allocation=${CTEST_RESOURCE_GROUP_0_DESKTOPS:-id:0,slots:1}
    id=${allocation#id:}
    use_desktop "${id%%,*}"
    exec "$@"
    ;;
  *) usage ;;
esac
