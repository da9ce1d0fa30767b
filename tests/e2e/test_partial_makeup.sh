#!/usr/bin/env bash
# The demo makeup with a feature name mistyped in its first rule: loading stops after that
# rule, as it must; the makeup saved from the makeup editor keeps every rule of the file (the
# typo written as the file had it, not as mark), and the order its entries. With the feature
# given to the alphabet, the model chosen again loads every rule.
KIRVO=$1
SOURCE=$2
. "$(dirname "$0")/lib.sh"

e2e_copy_demo
sed -i '0,/+low(\*)/s//+lwo(*)/' "$E2E_DIR/SPANISH.MAK"
grep -q '^A:  +syllabic(\*) +lwo(\*)' "$E2E_DIR/SPANISH.MAK" || { echo "FAIL: no typo made"; exit 1; }
cp "$E2E_DIR/SPANISH.MAK" "$E2E_DIR/makeup.before"
cp "$E2E_DIR/SPANISH.ORD" "$E2E_DIR/order.before"

# Enter on SPANISH in the Choose Model menu: the reading stops, and says so.
open_model_read_in_part() {
  e2e_keys Enter
  e2e_wait_for 'Feature name "LWO" in rule "A_RAISE"'
  e2e_keys Space
  e2e_wait_for "The order names 27 rules that the makeup did not load"
  e2e_keys Space
  e2e_wait_for 'EDIT OR RUN MODEL "SPANISH"'
}

e2e_start
e2e_wait_for "KIRVO"
e2e_keys Space
e2e_keys Space
e2e_wait_for "SPANISH    A  M  O  P  S"
open_model_read_in_part

# One rule in the makeup editor; Alt+S says how much was read, then asks as ever.
e2e_keys m
e2e_wait_for "Select a rule to edit."
e2e_wait_for "a_raise"
e2e_expect_no "c_to_k"
e2e_keys M-s
e2e_wait_for "Only 1 rule of SPANISH.MAK was read: the reading stopped"
e2e_wait_for "The rules that were not read are saved after those in"
e2e_keys Space
e2e_wait_for 'To save as "SPANISH.mak"'
e2e_keys Enter
e2e_wait_for "CHOOSE MODEL"
cmp -s "$E2E_DIR/SPANISH.MAK" "$E2E_DIR/makeup.before" || {
  echo "FAIL: the saved makeup differs from the file it was read from"
  diff "$E2E_DIR/SPANISH.MAK" "$E2E_DIR/makeup.before" | head -20
  exit 1
}
if grep -q "mark" "$E2E_DIR/SPANISH.MAK"; then echo "FAIL: mark written"; exit 1; fi
cmp -s "$E2E_DIR/SPANISH.ORD" "$E2E_DIR/order.before" || { echo "FAIL: order changed"; exit 1; }
e2e_expect_no_temporary_files

# The feature the rule names given to the alphabet at its end, and the alphabet saved.
open_model_read_in_part
e2e_keys a
e2e_wait_for "cons     =====+++++++"
e2e_keys PgDn IC
e2e_keys "lwo" Enter
e2e_wait_for "lwo      ----"
e2e_keys Enter
e2e_wait_for "<S>:  Save this alphabet."
e2e_keys s
e2e_wait_for 'Press <Enter> to save as "SPANISH",'
e2e_keys Enter
e2e_wait_for 'EDIT OR RUN MODEL "SPANISH"'

# Chosen again: every rule is read, with no box on the way.
e2e_keys Escape
e2e_wait_for "CHOOSE MODEL"
e2e_keys Enter
e2e_wait_for 'EDIT OR RUN MODEL "SPANISH"'
e2e_keys m
e2e_wait_for "Select a rule to edit."
e2e_keys End
e2e_wait_for "yt_ch"
e2e_wait_for "lenition"
e2e_keys Escape
e2e_wait_for "<Esc> again"
e2e_keys Escape
e2e_wait_for 'EDIT OR RUN MODEL "SPANISH"'
e2e_quit_from_model_menu
echo "1 passed, 0 failed"
