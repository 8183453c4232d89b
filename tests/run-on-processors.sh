#!/usr/bin/env bash
# Runs the tool's search, solver and counter on processor models without the instruction sets of
# the higher levels, under qemu's user-mode emulation, and checks that each answers as this
# machine does: plain x86-64 (qemu64: no POPCNT, no AVX), POPCNT and SSE4.2 without AVX (Nehalem),
# and AVX2 with BMI2 (Haswell). An instruction beyond what a model has ends the run with SIGILL.
#   tests/run-on-processors.sh QEMU REVERSI_CLI
set -euo pipefail
qemu=$1
cli=$2
middle8=$(printf '%s' ......../......../..WBW.../..BBBW../..BWWB../...B..../......../........)
endgame8=BWWBBWWBWBWWBW.W.WWBBBWWWWWWBBBWWWWWBB..BBWWBW....BBBB.....BBB..
lettered8=$(printf '%s' ......../..Q...../..WBW.../..BBBWX./..BWWB../...B..../......../........)
# A 20 x 20 board with stones on rows 8 to 11, its cells row by row, each row padded with '.'.
row() { printf '%-20s' "${1:-}" | tr ' ' .; }
middle20=$(for y in {0..19}; do
  case $y in 8) row ........BBB ;; 9) row .......WWBWQ ;; 10) row ........WBBW ;; 11) row .........W ;; *) row ;; esac
done | paste -sd/)
commands=(
  "analyze --size 8 --colour B --board $middle8 --depth 7"
  "analyze --size 8 --colour W --board $lettered8 --depth 6"
  "analyze --size 20 --colour W --board $middle20 --depth 3"
  "count --size 8 --colour W --board $endgame8 --depth 5"
  "count --size 20 --colour B --board $middle20 --depth 3"
  "solve --size 8 --colour W --board $endgame8"
)
status=0
for command in "${commands[@]}"; do
  # shellcheck disable=SC2086
  expected=$("$cli" $command --threads 1)
  for model in qemu64 Nehalem Haswell; do
    # shellcheck disable=SC2086
    if ! answer=$("$qemu" -cpu "$model" "$cli" $command --threads 1 2>/dev/null); then
      echo "$model: reversi-cli $command: failed"
      status=1
    elif [[ $answer != "$expected" ]]; then
      echo "$model: reversi-cli $command: '$answer', here '$expected'"
      status=1
    fi
  done
done
[[ $status -eq 0 ]] && echo "${#commands[@]} commands answered alike on qemu64, Nehalem, Haswell and here"
exit $status
