#!/usr/bin/env bash
# A time server for the tests: chronyd serving its own clock on 127.0.0.1 at
# a free high port. It never adjusts the system clock (-x), runs as the
# calling user, answers no one but 127.0.0.1 and keeps its configuration,
# pid, drift file and log in FOLDER; it ends by itself after an hour at most.
#   time-server.sh start FOLDER   starts it and writes its port to FOLDER/port
#   time-server.sh stop FOLDER    stops it
set -euo pipefail

usage() {
  echo "usage: time-server.sh start|stop FOLDER" >&2
  exit 2
}
(($# == 2)) || usage
folder=$2

port_in_use() {
  local hex
  hex=$(printf '%04X' "$1")
  grep -qiE "^ *[0-9]+: [0-9A-F]+:$hex " /proc/net/udp /proc/net/udp6 2>/dev/null
}

write_configuration() {
  cat >"$folder/chrony.conf" <<CONF
# Serve the local clock, as if synchronised, at stratum 8.
local stratum 8
port $1
bindaddress 127.0.0.1
allow 127.0.0.1
# No command port, no command socket.
cmdport 0
bindcmdaddress /
pidfile $folder/chronyd.pid
driftfile $folder/chrony.drift
CONF
}

stop() {
  [[ -f $folder/server.pid ]] || return 0
  local pid
  pid=$(<"$folder/server.pid")
  rm -f "$folder/server.pid"
  kill "$pid" 2>/dev/null || return 0
  for _ in $(seq 50); do
    kill -0 "$pid" 2>/dev/null || return 0
    sleep 0.1
  done
  kill -KILL "$pid" 2>/dev/null || true
}

start() {
  if ! command -v chronyd >/dev/null; then
    echo "time-server: chronyd is missing (bash scripts/install-deps.sh installs it)" >&2
    exit 1
  fi
  mkdir -p "$folder"
  chmod 700 "$folder"
  stop
  for _ in $(seq 20); do
    local port=$((20000 + RANDOM % 40000))
    port_in_use "$port" && continue
    write_configuration "$port"
    # -x: no control of the system clock; -d: in the foreground, logging to
    # stderr; -U -u: as the calling user, also when that is not root.
    timeout -k 5 3600 chronyd -4 -x -d -U -u "$(id -un)" -f "$folder/chrony.conf" \
      </dev/null >"$folder/chronyd.log" 2>&1 &
    local pid=$!
    echo "$pid" >"$folder/server.pid"
    for _ in $(seq 100); do
      kill -0 "$pid" 2>/dev/null || break
      if port_in_use "$port"; then
        echo "$port" >"$folder/port"
        return 0
      fi
      sleep 0.05
    done
    stop  # the port was taken meanwhile, or it did not start: another try
  done
  echo "time-server: chronyd did not start; its log:" >&2
  cat "$folder/chronyd.log" >&2 || true
  exit 1
}

case $1 in
  start) start ;;
  stop) stop ;;
  *) usage ;;
esac
