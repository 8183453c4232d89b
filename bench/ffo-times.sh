#!/usr/bin/env bash
# Solves the public FFO endgame positions #40 to #59 (a fixture file, one position a line)
# with reversi-cli on two threads, with the classic ordering and with the strong one (or the
# strengths named), and prints
# each position's time, score and positions searched, and the totals. Every score is checked
# against the fixture.
#   bench/ffo-times.sh [FIXTURE] [CLI] [STRENGTHS]
set -euo pipefail
cd "$(dirname "$0")/.."
fixture=${1:-/work/shared/ffo-endgames.txt}
cli=${2:-build/reversi-cli}
for strength in ${3:-classic strong}; do
  total=0
  searched=0
  while read -r number cells colour score _; do
    [[ $number == \#* || -z $number ]] && continue
    start=$(date +%s.%N)
    read -r solved _ _ nodes < <("$cli" solve --threads 2 --strength "$strength" --size 8 --colour "$colour" --board "$cells")
    seconds=$(awk -v a="$start" -v b="$(date +%s.%N)" 'BEGIN { print b - a }')
    total=$(awk -v a="$total" -v b="$seconds" 'BEGIN { print a + b }')
    searched=$((searched + nodes))
    [[ $solved == "${score#+}" ]] || { echo "#$number: solved $solved, expected $score" >&2; exit 1; }
    printf '%s #%s %+d %.2f s %d positions\n' "$strength" "$number" "$solved" "$seconds" "$nodes"
  done < "$fixture"
  printf '%s total %.1f s %d positions\n' "$strength" "$total" "$searched"
done
