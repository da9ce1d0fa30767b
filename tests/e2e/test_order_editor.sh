#!/usr/bin/env bash
# The order editor on the demo model: degem moved above lenition and marked persistent,
# the order saved with Alt+S and Y, and the next Pair Batch judging pairs differently.
KIRVO=$1
SOURCE=$2
. "$(dirname "$0")/lib.sh"

good_pairs() { grep -c '' "$E2E_DIR/GOOD.OUT"; }

run_pair_batch() {
  e2e_keys p
  e2e_wait_for "Pair Batch run completed or interrupted."
  e2e_keys Space
  e2e_wait_for 'EDIT OR RUN MODEL "SPANISH"'
}

e2e_copy_demo
e2e_start
e2e_open_demo_model
run_pair_batch
before=$(good_pairs)

e2e_keys o
e2e_wait_for "Move highlight to location."
e2e_wait_for "P-prosthesis"
# From the PHONOLOGICAL heading down to degem, the last rule of the first page but one.
for _ in $(seq 1 19); do e2e_keys Down; done
e2e_keys C-PPage
e2e_keys M-p
e2e_wait_for "P-degem"
e2e_screen | grep -A1 -F "P-degem" | grep -qF "   lenition" ||
  { echo "FAIL: degem is not above lenition" >&2; e2e_screen >&2; exit 1; }

e2e_keys M-s
e2e_wait_for 'Do you want to save as "SPANISH.ord",'
e2e_keys y
e2e_wait_gone "Do you want to save"
e2e_keys Escape
e2e_wait_for 'EDIT OR RUN MODEL "SPANISH"'

expected=$(mktemp)
sed 's/^  lenition\r$/    PERSISTENT\r\n  degem\r/; t; /^  degem\r$/c\  lenition\r' \
  "$SOURCE/demo/SPANISH.ORD" > "$expected"
cmp "$expected" "$E2E_DIR/SPANISH.ORD" || {
  echo "FAIL: SPANISH.ORD is not the demo order with degem moved and marked" >&2
  diff "$expected" "$E2E_DIR/SPANISH.ORD" >&2
  exit 1
}
rm -f "$expected"
e2e_expect_no_temporary_files

run_pair_batch
after=$(good_pairs)
[ "$after" != "$before" ] || { echo "FAIL: still $before good pairs after the edit" >&2; exit 1; }

e2e_quit_from_model_menu
echo "1 passed, 0 failed"
