#!/usr/bin/env bash
# Runs every fuzz target for a fixed time, as many at once as there are cores, starting
# from its seed corpus in tests/fuzz/corpus/<target> (the crash inputs found so far are
# part of it). A finding fails the script; its input is kept in <build>/fuzz-findings/,
# to be added to the target's seeds once fixed.
#
#   bash scripts/fuzz.sh            # 60 seconds a target, build/ (as CI runs it)
#   bash scripts/fuzz.sh 3600       # an hour a target
#   FUZZ_TARGETS="save settings" bash scripts/fuzz.sh 600
#
# Needs the sanitized build with the fuzz targets (scripts/test.sh makes it).
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
root=$(pwd)
build=$(realpath -m "${BUILD_DIR:-build}")
targets=(${FUZZ_TARGETS:-save settings waves content translation history})
work=$(mktemp -d "${TMPDIR:-/tmp}/wavebound-fuzz.XXXXXX")
trap 'rm -rf "$work"' EXIT

run_one() {
  local name=$1 dir="$work/$1"
  mkdir -p "$dir/corpus"
  # New inputs go to the scratch corpus; the seeds in the repository stay as they are.
  if (cd "$dir" && "$build/bin/fuzz/fuzz_$name" -max_total_time="$seconds" -print_final_stats=1 \
      -timeout=10 -rss_limit_mb=2048 corpus "$root/tests/fuzz/corpus/$name" >"$dir/log" 2>&1); then
    echo "fuzz_$name: $(grep -o 'stat::number_of_executed_units: [0-9]*' "$dir/log" | grep -o '[0-9]*$') runs," \
      "no finding"
  else
    echo "fuzz_$name: FINDING"
    tail -n 60 "$dir/log"
    mkdir -p "$build/fuzz-findings"
    cp "$dir"/crash-* "$dir"/timeout-* "$dir"/oom-* "$build/fuzz-findings/" 2>/dev/null || true
    echo "the input is in $build/fuzz-findings/"
    return 1
  fi
}
export -f run_one
export seconds root build work

printf '%s\n' "${targets[@]}" | xargs -P "$(nproc)" -I{} bash -c 'run_one {}'
