#!/usr/bin/env bash
# Without kirvo.hlp the program warns once, then scans and shows the Choose Model menu; Esc
# ends it with status 0 and the terminal back as it was.
KIRVO=$1
. "$(dirname "$0")/lib.sh"

e2e_start
e2e_wait_for "Cannot find file KIRVO.HLP."
e2e_keys Space
e2e_wait_for "CHOOSE MODEL"
e2e_wait_for "(new)      .  .  .  .  ."
e2e_keys Escape
status=$(e2e_wait_exit)
[ "$status" = 0 ] || { echo "FAIL: exit status $status"; exit 1; }
e2e_expect_no "CHOOSE MODEL"
echo "1 passed, 0 failed"
