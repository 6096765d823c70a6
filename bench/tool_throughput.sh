#!/bin/bash
# tool_throughput.sh LLTEST [ADDS...]: lltest's speed beside the speed of
# writing its own output.  For each count of adds (1000 and 4000 unless
# given), one session adds that many records at the tail, so that every
# command lists the whole list; it runs with its input from a file and
# its console into a pipe.  The same console bytes and the same TOLMARK
# bytes, kept from a first run, are then written by dd in 64 KiB pieces
# from the page cache to the same places: the console's through a pipe
# to the same reader, TOLMARK's to a new file beside it.  The runs of the
# two alternate; each line gives the medians, MB/s of all the bytes, and
# the tool's time over dd's.
set -euo pipefail

if [ $# -lt 1 ] || [ ! -x "$1" ]; then
  echo "usage: $0 LLTEST [ADDS...]" >&2
  exit 2
fi
LLTEST=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
shift
COUNTS=("$@")
[ ${#COUNTS[@]} -gt 0 ] || COUNTS=(1000 4000)
RUNS=${TOOL_BENCH_RUNS:-5}

WORK=$(mktemp -d "${TMPDIR:-/tmp}/lltest_bench.XXXXXX")
trap 'rm -rf "$WORK"' EXIT

# The input of a session of Adds adds at the tail, then Exit.
session_input() {
  awk -v Adds="$1" 'BEGIN {
    printf "xA";
    for (i = 1; i <= Adds; i++) printf "xFname%d %d\n", i, i;
    printf "xT";
  }'
}

now() { echo "$EPOCHREALTIME"; }

# The seconds that "$@" takes.
seconds() {
  local Start End
  Start=$(now)
  "$@"
  End=$(now)
  awk -v S="$Start" -v E="$End" 'BEGIN { printf "%.6f", E - S }'
}

run_tool() {
  rm -f "$WORK/run/TOLMARK"
  (cd "$WORK/run" && "$LLTEST" < "$WORK/in" | cat > /dev/null)
}

run_dd() {
  rm -f "$WORK/run/TOLMARK"
  dd if="$WORK/console" bs=64K status=none | cat > /dev/null
  dd if="$WORK/transcript" of="$WORK/run/TOLMARK" bs=64K status=none
}

median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

printf '%-6s %10s %10s %9s %9s %9s %9s %7s\n' adds console transcript tool_s dd_s tool_MB/s dd_MB/s ratio
for Adds in "${COUNTS[@]}"; do
  mkdir -p "$WORK/run"
  session_input "$Adds" > "$WORK/in"
  rm -f "$WORK/run/TOLMARK"
  (cd "$WORK/run" && "$LLTEST" < "$WORK/in" > "$WORK/console")
  mv "$WORK/run/TOLMARK" "$WORK/transcript"
  ConsoleBytes=$(stat -c %s "$WORK/console")
  TranscriptBytes=$(stat -c %s "$WORK/transcript")
  # Both sources in the page cache before the first timed run.
  cat "$WORK/console" "$WORK/transcript" > /dev/null
  ToolTimes=()
  DdTimes=()
  for ((Run = 0; Run < RUNS; Run++)); do
    ToolTimes+=("$(seconds run_tool)")
    DdTimes+=("$(seconds run_dd)")
  done
  Tool=$(printf '%s\n' "${ToolTimes[@]}" | median)
  Dd=$(printf '%s\n' "${DdTimes[@]}" | median)
  awk -v A="$Adds" -v C="$ConsoleBytes" -v T="$TranscriptBytes" -v Tool="$Tool" -v Dd="$Dd" 'BEGIN {
    MB = (C + T) / 1e6;
    printf "%-6d %10d %10d %9.3f %9.3f %9.0f %9.0f %7.2f\n", A, C, T, Tool, Dd, MB / Tool, MB / Dd, Tool / Dd;
  }'
done
