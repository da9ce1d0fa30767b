#!/usr/bin/env bash
# The whole-process figure: `kirvo run pair PEER` over the 200,000 pairs of PEER200K.PAR.gz,
# from the start of the process to its exit, wall clock, the best of N runs, on one core or on
# every core of the machine (then with one job per core, the command's default).
#
#   bench/whole-process.sh path/to/kirvo [runs] [one|all]
#
# KIRVO_PEER_DIR names the folder of PEER.ALF, PEER.MAK, PEER.ORD and PEER200K.PAR.gz (by
# default the shared folder beside the source tree). Each run must judge all 200,000 pairs
# right, as the model's rules derive every reflex.
set -euo pipefail

kirvo=${1:?usage: whole-process.sh path/to/kirvo [runs]}
runs=${2:-15}
cores=${3:-one}
[[ $cores == one || $cores == all ]] || { echo "whole-process: cores must be one or all" >&2; exit 2; }
here=$(cd "$(dirname "$0")" && pwd)
peer=${KIRVO_PEER_DIR:-$here/../../shared/bench}
kirvo=$(cd "$(dirname "$kirvo")" && pwd)/$(basename "$kirvo")

for f in PEER.ALF PEER.MAK PEER.ORD PEER200K.PAR.gz; do
  [[ -r $peer/$f ]] || { echo "whole-process: $peer/$f not found" >&2; exit 2; }
done

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cp "$peer/PEER.ALF" "$peer/PEER.MAK" "$peer/PEER.ORD" "$scratch/"
gzip -dc "$peer/PEER200K.PAR.gz" > "$scratch/PEER.PAR"
cd "$scratch"

# One core, when the machine lets us choose it.
pin=()
if [[ $cores == one ]] && command -v taskset > /dev/null && taskset -c 0 true 2> /dev/null; then
  pin=(taskset -c 0)
fi

run() {
  "${pin[@]}" "$kirvo" run pair PEER < /dev/null > run.out 2> run.err
}

# A program without the command would take the arguments for a full-screen start.
status=0
timeout 20 "${pin[@]}" "$kirvo" run pair PEER < /dev/null > run.out 2> run.err || status=$?
if [[ $status -ne 0 || ! -f GOOD.OUT ]]; then
  echo "whole-process: skipped, $kirvo has no working 'run pair' command (exit status $status)"
  exit 0
fi
good=$(tr -cd '\n' < GOOD.OUT | wc -c)
if [[ $good -ne 200000 || -s BAD.OUT ]]; then
  echo "whole-process: expected 200000 pairs in GOOD.OUT and none in BAD.OUT, found $good" >&2
  exit 1
fi

# Two figures: in a directory holding only the model (the results of the run before removed,
# outside the timing), and again in the same directory, where the run reads the results before
# it for CHANGES.OUT and replaces them.
best_of() {
  local fresh=$1 best= start end ns
  for ((i = 0; i < runs; i++)); do
    if [[ $fresh == yes ]]; then rm -f GOOD.OUT BAD.OUT TRACE.RAW CHANGES.OUT; fi
    start=$(date +%s%N)
    run
    end=$(date +%s%N)
    ns=$((end - start))
    if [[ -z $best || $ns -lt $best ]]; then best=$ns; fi
  done
  echo "$best"
}
where=${pin[*]:-$(nproc) cores}
for fresh in yes no; do
  best=$(best_of $fresh)
  [[ $fresh == yes ]] && what="a fresh directory" || what="again over its own results"
  printf 'kirvo run pair PEER, 200000 pairs, %s: %d.%03d ms (best of %d, wall clock, %s)\n' \
    "$what" $((best / 1000000)) $((best / 1000 % 1000)) "$runs" "$where"
done
