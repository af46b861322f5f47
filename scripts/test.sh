#!/usr/bin/env bash
# Builds the presets linux, win32 and win64 and runs every test: the unit
# tests natively, then the tests of the 64-bit build (the end-to-end cases
# among them) under Wine on a virtual display. Ends with the line "N passed, N failed" and exits non-zero
# on any failure (a failed build counts as one failure).
set -uo pipefail
cd "$(dirname "$0")/.." || exit

jobs=2  # the machine's two cores are shared
# The presets compile through ccache; paths relative to the checkout let a
# second clone of the same sources reuse the cache.
export CCACHE_BASEDIR=$PWD CCACHE_NOHASHDIR=1 CCACHE_MAXSIZE=${CCACHE_MAXSIZE:-8G}
logs=$(mktemp -d)
trap 'rm -rf "$logs"' EXIT
passed=0
failed=0
started=$SECONDS

elapsed() { printf '%dm%02ds' $(((SECONDS - $1) / 60)) $(((SECONDS - $1) % 60)); }

# Configures a preset and builds it: all of it, or only the targets named
# after the preset.
build() {
  local preset=$1 since=$SECONDS
  shift
  local targets=()
  (($# > 0)) && targets=(--target "$@")
  echo "== build $preset${*:+ ($*)}"
  if cmake --preset "$preset" >"$logs/configure-$preset.log" 2>&1 &&
     cmake --build --preset "$preset" -j"$jobs" "${targets[@]}" >"$logs/build-$preset.log" 2>&1; then
    echo "== build $preset: ok ($(elapsed $since))"
    return 0
  fi
  cat "$logs/configure-$preset.log" "$logs/build-$preset.log" 2>/dev/null | grep -v '^\[' | tail -60
  echo "== build $preset: FAILED"
  failed=$((failed + 1))
  return 1
}

# Runs a ctest command and adds its counts from ctest's own summary line.
run_tests() {
  local name=$1 since=$SECONDS
  shift
  echo "== test $name"
  "$@" 2>&1 | tee "$logs/test-$name.log"
  local status=${PIPESTATUS[0]}
  local summary
  summary=$(grep -E '^[0-9]+% tests passed, [0-9]+ tests? failed out of [0-9]+' "$logs/test-$name.log" | tail -1)
  if [[ -n $summary ]]; then
    local total failures
    failures=$(sed -E 's/.* ([0-9]+) tests? failed out of ([0-9]+).*/\1/' <<<"$summary")
    total=$(sed -E 's/.* failed out of ([0-9]+).*/\1/' <<<"$summary")
    passed=$((passed + total - failures))
    failed=$((failed + failures))
  elif ((status != 0)); then
    failed=$((failed + 1))
  fi
  echo "== test $name: $( ((status == 0)) && echo ok || echo FAILED) ($(elapsed $since))"
}

# The Wine prefix is made before any test starts Wine in it; after the tests,
# its Wine processes are let end before the virtual display goes away. The
# end-to-end cases run four at a time, each on a desktop of its own
# (tests/e2e/desktops.sh): a case mostly waits for Wine, and two at a time
# kept the cores a quarter busy.
wine_jobs=4
# shellcheck disable=SC2016  # expanded by the inner shell
win64_command='bash scripts/wine-prefix.sh build/win64/wineprefix build/win64/tests/e2e/doubles &&
  ctest --preset win64 -j'"$wine_jobs"'
  status=$?
  WINEPREFIX=$PWD/build/win64/wineprefix timeout 60 wineserver -w
  exit $status'

build linux && run_tests linux ctest --preset linux -j"$jobs"
build linux-asan && run_tests linux-asan ctest --preset linux-asan -j"$jobs"
# The parsers of outside data under libFuzzer for a few seconds each (only the
# fuzz targets are built in that preset).
fuzz_targets=(evaluate_formula_fuzz sntp_answer_fuzz server_list_fuzz sound_settings_fuzz
  wave_file_fuzz smtp_reply_fuzz mail_files_fuzz account_records_fuzz account_import_fuzz
  notice_list_fuzz holder_file_fuzz birthday_file_fuzz region_files_fuzz birth_flowers_fuzz
  birthday_list_fuzz tag_jump_extensions_fuzz deletion_dates_fuzz check_period_fuzz
  clock_shift_argument_fuzz ical_reader_fuzz key_session_fuzz)
if build fuzz "${fuzz_targets[@]}"; then
  run_tests fuzz ctest --test-dir build/fuzz -R '_fuzz_smoke$' -j"$jobs"
fi
# The 32-bit programs cannot run here: their tests check the export tables.
# Only what ships is built (the end-to-end driver and doubles run 64-bit).
build win32 dayleaf koyomi1 koyomi3 Rokudll2 bsmtp startreg linkmaker setclock &&
  run_tests win32 ctest --test-dir build/win32
build win64 && run_tests win64 xvfb-run -a -s '-screen 0 1280x1024x24' bash -c "$win64_command"

echo "total time $(elapsed $started)"
echo "$passed passed, $failed failed"
((failed == 0))
