# Helpers for end-to-end tests: each test runs the real program in its own tmux server at
# 80x25 and reads the screen. Usage: source this file with KIRVO (the binary) set.
set -euo pipefail
KIRVO=$(readlink -f "$KIRVO")
export LC_ALL=C.UTF-8
E2E_SOCKET="kirvo-e2e-$$-$RANDOM"
E2E_DIR=$(mktemp -d)
E2E_STATUS="$E2E_DIR/.exit-status"

e2e_cleanup() {
  tmux -L "$E2E_SOCKET" kill-server 2>/dev/null || true
  rm -rf "$E2E_DIR"
}
trap e2e_cleanup EXIT

# Starts the program in the scratch directory; its exit status lands in $E2E_STATUS.
e2e_start() {
  tmux -L "$E2E_SOCKET" -f /dev/null new-session -d -x 80 -y 25 -c "$E2E_DIR" \
    "TERM=${E2E_TERM:-xterm-256color} $KIRVO; echo \$? > $E2E_STATUS; sleep 30"
  tmux -L "$E2E_SOCKET" set -g status off
}

e2e_screen() { tmux -L "$E2E_SOCKET" capture-pane -p; }

e2e_keys() { tmux -L "$E2E_SOCKET" send-keys "$@"; }

# Waits until the screen shows the text (a fixed string), or fails after 10 seconds.
e2e_wait_for() {
  local text=$1
  for _ in $(seq 1 200); do
    if e2e_screen | grep -qF -- "$text"; then return 0; fi
    sleep 0.05
  done
  echo "FAIL: timed out waiting for: $text" >&2
  echo "---- screen ----" >&2
  e2e_screen >&2
  return 1
}

e2e_wait_exit() {
  for _ in $(seq 1 200); do
    if [ -s "$E2E_STATUS" ]; then
      cat "$E2E_STATUS"
      return 0
    fi
    sleep 0.05
  done
  echo "FAIL: the program did not end" >&2
  e2e_screen >&2
  return 1
}

# Waits until the screen no longer shows the text: what a key takes away is gone only once the
# program has drawn its answer, which a look straight after the key may not yet see.
e2e_wait_gone() {
  local text=$1
  for _ in $(seq 1 200); do
    if ! e2e_screen | grep -qF -- "$text"; then return 0; fi
    sleep 0.05
  done
  echo "FAIL: the screen still shows: $text" >&2
  e2e_screen >&2
  return 1
}

e2e_expect_no() {
  if e2e_screen | grep -qF -- "$1"; then
    echo "FAIL: screen should not show: $1" >&2
    e2e_screen >&2
    return 1
  fi
}

# The demo model and the help file in the scratch directory.
e2e_copy_demo() {
  cp "$SOURCE"/demo/kirvo.hlp "$SOURCE"/demo/SPANISH.* "$E2E_DIR/"
}

# The demo model in the scratch directory, its pairs file doubled the given number of times
# (88 pairs to start with): a Pair Batch over 2^14 copies runs for seconds.
e2e_demo_with_many_pairs() {
  e2e_copy_demo
  for _ in $(seq 1 "$1"); do
    cat "$E2E_DIR/SPANISH.PAR" "$E2E_DIR/SPANISH.PAR" > "$E2E_DIR/SPANISH.NEW"
    mv "$E2E_DIR/SPANISH.NEW" "$E2E_DIR/SPANISH.PAR"
  done
}

# From the start of the program to the Edit/Run menu of the demo model.
e2e_open_demo_model() {
  e2e_wait_for "KIRVO"
  e2e_keys Space
  e2e_keys Space
  e2e_wait_for "SPANISH    A  M  O  P  S"
  e2e_keys Enter
  e2e_wait_for 'EDIT OR RUN MODEL "SPANISH"'
}

# From the Edit/Run menu back to Choose Model and out; the program must end with status 0.
e2e_quit_from_model_menu() {
  e2e_keys Escape
  e2e_wait_for "CHOOSE MODEL"
  e2e_keys Escape
  local status
  status=$(e2e_wait_exit)
  [ "$status" = 0 ] || { echo "FAIL: exit status $status" >&2; return 1; }
}

# The program's process id (the pane runs it from a shell).
e2e_program_pid() {
  pgrep -P "$(tmux -L "$E2E_SOCKET" display-message -p '#{pane_pid}')" -x "$(basename "$KIRVO")"
}

# Hidden files in the scratch directory: the program's temporary files.
e2e_temporary_files() {
  find "$E2E_DIR" -maxdepth 1 -type f -name '.*' ! -name "$(basename "$E2E_STATUS")" -printf '%f\n'
}

e2e_wait_for_temporary_files() {
  for _ in $(seq 1 200); do
    if [ -n "$(e2e_temporary_files)" ]; then return 0; fi
    sleep 0.05
  done
  echo "FAIL: no temporary file appeared" >&2
  return 1
}

e2e_expect_no_temporary_files() {
  local left
  left=$(e2e_temporary_files)
  if [ -n "$left" ]; then
    echo "FAIL: temporary files left behind: $left" >&2
    return 1
  fi
}

# In the alphabet editor, "à" just inserted after "á" (a copy of its values) and highlighted:
# in delrel, the twelfth feature, à gets "=" and á "#", Core Values that tell the two apart;
# then the alphabet is saved under the model's own name, back to the Edit/Run menu.
e2e_tell_a_grave_apart_and_save() {
  local model=$1
  e2e_keys Down Down Down Down Down Down Down Down Down Down Down Down
  e2e_keys = Left '#'
  e2e_wait_for "delrel   +#=+++-####-#"
  e2e_keys Enter
  e2e_wait_for "<S>:  Save this alphabet."
  e2e_expect_no "CAUTION"
  e2e_keys s
  e2e_wait_for "Press <Enter> to save as \"$model\","
  e2e_keys Enter
  e2e_wait_for "EDIT OR RUN MODEL \"$model\""
}
