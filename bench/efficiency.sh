#!/usr/bin/env bash
# How well a parallel Pair Batch uses the cores: BM_PeerPairBatchJobs at 1 job on each core
# in turn (pinned) and at N jobs, and BM_PeerListsSideBySide (a list for each core, each on a
# thread of its own: what the machine gives at most). The cores of a virtual machine are often
# not alike (a core whose host core is shared runs at half speed), so "the one-job time" is
# taken as the average core's: the harmonic mean of the per-core times. Then
#
#   efficiency at N jobs  = average core's one-job time / (N x time at N jobs)
#   of lists side by side = a list's time side by side / time at every core's jobs
#
#   bench/efficiency.sh path/to/kirvo_bench [rounds] [jobs...]
#
# KIRVO_PEER_DIR as for the benchmark; by default the shared folder beside the source tree.
set -euo pipefail

bench=${1:?usage: efficiency.sh path/to/kirvo_bench [rounds] [jobs...]}
rounds=${2:-3}
shift $(( $# >= 2 ? 2 : 1 ))
cores=$(nproc)
jobs=("$@")
[[ ${#jobs[@]} -gt 0 ]] || jobs=(2 4 8 "$cores")
here=$(cd "$(dirname "$0")" && pwd)
export KIRVO_PEER_DIR=${KIRVO_PEER_DIR:-$here/../../shared/bench}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# The real time of BM_PeerPairBatchJobs/$1 in milliseconds; the rest is the command to run
# it under.
timed() {
  local n=$1; shift
  "$@" "$bench" --benchmark_filter="BM_PeerPairBatchJobs/$n/" --benchmark_min_time=1 \
    2> /dev/null | awk '/real_time/ { print $2 }'
}

for ((round = 1; round <= rounds; round++)); do
  : > "$scratch/alone"
  for ((c = 0; c < cores; c++)); do timed 1 taskset -c "$c" >> "$scratch/alone"; done
  average=$(awk '{ s += 1 / $1; n++ } END { printf "%.1f", n / s }' "$scratch/alone")
  spread=$(sort -n "$scratch/alone" | awk 'NR == 1 { lo = $1 } { hi = $1 } END { print lo "-" hi }')
  together=$("$bench" --benchmark_filter="BM_PeerListsSideBySide/$cores/" --benchmark_min_time=1 \
    2> /dev/null | sed -n 's/.*list_ms=\([0-9.]*\).*/\1/p' | awk '{ printf "%.2f", $1 }')
  line="round $round: 1 job $average ms (cores $spread)"
  for n in "${jobs[@]}"; do
    t=$(timed "$n")
    line+=" | $n jobs $t ms, $(awk -v a="$average" -v n="$n" -v t="$t" 'BEGIN { printf "%.0f%%", 100 * a / (n * t) }')"
    [[ $n -eq $cores ]] &&
      line+=" ($(awk -v i="$together" -v t="$t" 'BEGIN { printf "%.0f%%", 100 * i / t }') of $cores lists side by side, $together ms)"
  done
  echo "$line"
done
