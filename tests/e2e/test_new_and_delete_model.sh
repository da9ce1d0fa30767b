#!/usr/bin/env bash
# With the demo help file: the opening help, the menu, a new model named (the name field
# upper-cases it) and its Edit/Run menu, back to the Choose Model menu, and a model on disk
# deleted with its files whatever their case.
KIRVO=$1
SOURCE=$2
. "$(dirname "$0")/lib.sh"

cp "$SOURCE/demo/kirvo.hlp" "$E2E_DIR/"
printf 'x' > "$E2E_DIR/old.alf"
printf 'x' > "$E2E_DIR/OLD.SNG"
e2e_start
e2e_wait_for "KIRVO"
e2e_keys Space
e2e_keys Space
e2e_wait_for "CHOOSE MODEL"
e2e_wait_for "OLD        A  .  .  .  S"

# (new) is at the top: Home, Enter, a name.
e2e_keys Home Enter
e2e_wait_for "Name your new model:"
e2e_keys "latin"
e2e_wait_for "LATIN"
e2e_keys Enter
e2e_wait_for 'EDIT OR RUN MODEL "LATIN"'
e2e_keys Escape
e2e_wait_for "CHOOSE MODEL"

# Delete OLD: Down to it, Delete, Y.
e2e_keys Home Down DC
e2e_wait_for "to DELETE this model"
e2e_keys y
e2e_wait_for "(new)      .  .  .  .  ."
e2e_expect_no "OLD"
[ ! -e "$E2E_DIR/old.alf" ] && [ ! -e "$E2E_DIR/OLD.SNG" ] || { echo "FAIL: files left"; exit 1; }
e2e_keys Escape
status=$(e2e_wait_exit)
[ "$status" = 0 ] || { echo "FAIL: exit status $status"; exit 1; }
echo "1 passed, 0 failed"
