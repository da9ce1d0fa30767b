#!/usr/bin/env bash
# A Pair Batch run ended from outside, by a terminate signal or by its terminal window
# closing, leaves no temporary file behind, and the results of the run before stay in place.
# Killed outright, it leaves them, and the next start of the program removes them.
KIRVO=$1
SOURCE=$2
. "$(dirname "$0")/lib.sh"

e2e_demo_with_many_pairs 14
printf 'old > good\r\n' > "$E2E_DIR/GOOD.OUT"

# Each start on a tmux server of its own: one just killed may still be going away, and a
# client that reaches it fails.
next_server() {
  E2E_SOCKET="kirvo-e2e-$$-$RANDOM-$1"
}

# Starts a Pair Batch and waits until it is writing its files.
start_batch() {
  rm -f "$E2E_STATUS"
  e2e_start
  e2e_open_demo_model
  e2e_keys p
  e2e_wait_for "Press any key to interrupt this Batch run."
  e2e_wait_for_temporary_files
}

expect_old_results() {
  e2e_expect_no_temporary_files
  [ "$(cat "$E2E_DIR/GOOD.OUT")" = $'old > good\r' ] || { echo "FAIL: GOOD.OUT changed"; exit 1; }
}

start_batch
kill -TERM "$(e2e_program_pid)"
status=$(e2e_wait_exit)
[ "$status" = 143 ] || { echo "FAIL: exit status $status after SIGTERM"; exit 1; }
expect_old_results
tmux -L "$E2E_SOCKET" kill-server

# The window closes: the terminal goes away under the program.
next_server hangup
start_batch
pid=$(e2e_program_pid)
tmux -L "$E2E_SOCKET" kill-server
for _ in $(seq 1 200); do
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.05
done
if kill -0 "$pid" 2>/dev/null; then echo "FAIL: the program outlived its terminal"; exit 1; fi
expect_old_results

next_server killed
start_batch
kill -KILL "$(e2e_program_pid)"
status=$(e2e_wait_exit)
[ "$status" = 137 ] || { echo "FAIL: exit status $status after SIGKILL"; exit 1; }
[ -n "$(e2e_temporary_files)" ] || { echo "FAIL: a killed run left no temporary file"; exit 1; }
tmux -L "$E2E_SOCKET" kill-server
next_server after
rm -f "$E2E_STATUS"
e2e_start
e2e_wait_for "KIRVO"
expect_old_results
echo "1 passed, 0 failed"
