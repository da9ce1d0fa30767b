#!/usr/bin/env bash
# The demo model as a newcomer tries it: a Pair Batch run, the Bad Pairs viewer, a Rule Trace,
# then an Interactive run of one typed word. The result files on disk are checked too.
KIRVO=$1
SOURCE=$2
. "$(dirname "$0")/lib.sh"

e2e_copy_demo
e2e_start
e2e_open_demo_model

# Pair Batch.
e2e_keys p
e2e_wait_for "Pair Batch run completed or interrupted."
e2e_wait_for "cáttum > gato"
e2e_wait_for "TESTED   WRONG."
pairs=$(grep -c . "$E2E_DIR/SPANISH.PAR")
good=$(grep -c . "$E2E_DIR/GOOD.OUT")
bad=$(grep -c . "$E2E_DIR/BAD.OUT")
[ $((good + bad)) = "$pairs" ] || { echo "FAIL: $good + $bad lines for $pairs pairs"; exit 1; }
[ "$bad" -lt "$good" ] || { echo "FAIL: most pairs should be right ($good good, $bad bad)"; exit 1; }
grep -q $'^l\xa3pum > lobo\r$' "$E2E_DIR/GOOD.OUT" || { echo "FAIL: lupum > lobo not in GOOD.OUT"; exit 1; }
e2e_keys Space
e2e_wait_for "Rule Trace        Okay"

# Bad Pairs: one page holds them all.
e2e_keys b
e2e_wait_for "cáttum > gato"
e2e_expect_no "lúpum > lobo"
e2e_keys Escape
e2e_wait_for "Rule Trace        Okay"

# Rule Trace ends the menu; TRACE.RUL names the etymons each rule changed.
e2e_keys r
e2e_wait_for "see results in file \"TRACE.RUL\"."
e2e_keys Space
e2e_wait_for "CHOOSE MODEL"
grep -q '^RULE "FINAL_M" AFFECTED\.\.\.' "$E2E_DIR/TRACE.RUL" || { echo "FAIL: TRACE.RUL"; cat "$E2E_DIR/TRACE.RUL"; exit 1; }
grep -q $' l\xa3pum ' "$E2E_DIR/TRACE.RUL" || { echo "FAIL: lupum missing from TRACE.RUL"; exit 1; }

# Interactive: options screen, one word, its derivation.
e2e_keys Enter
e2e_wait_for 'EDIT OR RUN MODEL "SPANISH"'
e2e_keys i
e2e_wait_for "SET OUTPUT OPTIONS (Interactive Mode)"
e2e_keys Enter
e2e_wait_for "Type input word, then press <Enter>:"
e2e_keys "lúpum"
e2e_wait_for "lúpum▒"
e2e_keys Enter
e2e_wait_for "ETYMON -->"
e2e_wait_for "LENITION:              =>  lóbo"
e2e_wait_for "Spacebar = Input another word."
e2e_keys q
e2e_wait_for 'EDIT OR RUN MODEL "SPANISH"'
e2e_quit_from_model_menu
echo "1 passed, 0 failed"
