#!/usr/bin/env bash
# Ctrl+C during a Pair Batch run stops the run as any key does: the closing box shows, GOOD.OUT
# and BAD.OUT hold the pairs finished so far, no temporary file is left, and the program goes
# on. An interrupt signal sent from outside does the same.
KIRVO=$1
SOURCE=$2
. "$(dirname "$0")/lib.sh"

e2e_demo_with_many_pairs 14
total=$(wc -l < "$E2E_DIR/SPANISH.PAR")
e2e_start
e2e_open_demo_model

# $1 interrupts the run once it is writing its files.
interrupted_run() {
  e2e_keys p
  e2e_wait_for "Press any key to interrupt this Batch run."
  e2e_wait_for_temporary_files
  "$@"
  e2e_wait_for "Pair Batch run completed or interrupted."
  e2e_expect_no_temporary_files
  local done
  done=$(cat "$E2E_DIR/GOOD.OUT" "$E2E_DIR/BAD.OUT" | wc -l)
  if [ "$done" = 0 ] || [ "$done" -ge "$total" ]; then
    echo "FAIL: $done of $total pairs written: the run was not interrupted half-way" >&2
    exit 1
  fi
  # Exactly the first pairs of the list, each in one of the two files.
  if ! cmp -s <(head -n "$done" "$E2E_DIR/SPANISH.PAR" | sed 's/ / > /' | LC_ALL=C sort) \
      <(cat "$E2E_DIR/GOOD.OUT" "$E2E_DIR/BAD.OUT" | LC_ALL=C sort); then
    echo "FAIL: GOOD.OUT and BAD.OUT are not the first $done pairs" >&2
    exit 1
  fi
  e2e_keys Space
  e2e_wait_for "Rule Trace        Okay"
}

interrupted_run e2e_keys C-c
interrupted_run kill -INT "$(e2e_program_pid)"

e2e_quit_from_model_menu
echo "1 passed, 0 failed"
