#!/usr/bin/env bash
# A model built with the editors alone, from an empty directory to a Pair Batch: a new model,
# a letter added to the default alphabet, two rules written with the keys, an order with both,
# a pairs file beside them, and the run that judges the pairs.
#   GRAVE    A: +low(*)  1: -delrel(*)
#   STRESS   A: +low(*)  1: +stress(*)
# Together they make "a" the new letter "à", a copy of the stressed "á" set apart from it by
# delrel.
KIRVO=$1
SOURCE=$2
. "$(dirname "$0")/lib.sh"

cp "$SOURCE"/demo/kirvo.hlp "$E2E_DIR/"
e2e_start
e2e_wait_for "KIRVO"
e2e_keys Space
e2e_keys Space
e2e_wait_for "CHOOSE MODEL"
e2e_keys Enter
e2e_wait_for "Name your new model:"
e2e_keys tiny Enter
e2e_wait_for 'EDIT OR RUN MODEL "TINY"'

# The alphabet: "à" after "á" from the letter-like picker, told apart from it by a Core
# Value, saved under the model's name.
e2e_keys a
e2e_wait_for "cons     =====+++++++"
e2e_keys Right PgUp Right IC
e2e_wait_for "KIND OF CHARACTER"
e2e_keys Enter
e2e_wait_for "PRESS A LETTER KEY (A-Z),"
e2e_keys a
e2e_wait_for "ALREADY IN USE!"
e2e_keys Right Right Enter
e2e_wait_for "TINY     aáàâ"
e2e_tell_a_grave_apart_and_save TINY
[ -f "$E2E_DIR/TINY.ALF" ] || { echo "FAIL: TINY.ALF not written"; exit 1; }

# The makeup: STRESS from the template, the features of both lines chosen from the list.
e2e_keys m
e2e_wait_for "Select a rule to edit."
e2e_keys IC
e2e_wait_for "Type the NEW rule name,"
e2e_keys stress Enter
e2e_wait_for "END STRESS"
e2e_wait_for "<Enter> = Incorporate"
e2e_keys PgUp Down Right Right Tab
e2e_wait_for "to choose feature from list."
e2e_keys l Enter
e2e_wait_for "A:  +low(*)"
e2e_keys Down Home Right Right Tab
e2e_wait_for "to choose feature from list."
e2e_keys s s s Enter
e2e_wait_for "1:  +stress(*)"
e2e_keys Enter
e2e_wait_for "Incorporate rule, as edited,"
e2e_keys y
e2e_wait_for "stress"

# GRAVE: the IF-line's feature from the list, then the THEN-line's sign and feature.
e2e_keys IC
e2e_wait_for "Type the NEW rule name,"
e2e_keys grave Enter
e2e_wait_for "END GRAVE"
e2e_wait_for "<Enter> = Incorporate"
e2e_keys PgUp Down Right Right Tab
e2e_wait_for "to choose feature from list."
e2e_keys l Enter
e2e_wait_for "A:  +low(*)"
e2e_keys Down Home Right -
e2e_wait_for "1:  -cons(*)"
e2e_keys Right Tab
e2e_wait_for "to choose feature from list."
e2e_keys d d Enter
e2e_wait_for "1:  -delrel(*)"
e2e_keys Enter
e2e_wait_for "Incorporate rule, as edited,"
e2e_keys y
e2e_wait_for "grave"
e2e_keys M-s
e2e_wait_for 'To save as "TINY.mak"'
e2e_keys Enter
e2e_wait_for "TINY       A  M  .  .  ."

# The pairs, written beside the model: one the rules derive, one they do not.
printf 'pan p\x85n\r\npan p\xa0n\r\n' > "$E2E_DIR/TINY.PAR"

# The order: GRAVE (in the BUFFER from the start) as the first PHONOLOGICAL rule, then STRESS
# from the SUPPLY list below it; saved with Alt+S and Y.
e2e_keys Home Down Enter
e2e_wait_for 'EDIT OR RUN MODEL "TINY"'
e2e_keys o
e2e_wait_for "BUFFER"
e2e_wait_for " grave"
e2e_keys IC
e2e_wait_for "║   grave"
e2e_keys Right
e2e_wait_for "CHOOSE RULE:"
# The SUPPLY list: grave, no_name (the placeholder rule of a new makeup), stress.
e2e_keys Down Down Enter
e2e_wait_for "║ stress"
e2e_keys Left
e2e_wait_for "Move highlight to location."
e2e_keys IC
e2e_wait_for "║   stress"
e2e_keys M-s
e2e_wait_for 'Do you want to save as "TINY.ord",'
e2e_keys y
e2e_keys Enter
e2e_wait_for 'EDIT OR RUN MODEL "TINY"'
e2e_wait_for "Pair Batch        Okay"

# The run: "pan" becomes "pàn", and not "pán".
e2e_keys p
e2e_wait_for "Pair Batch run completed or interrupted."
[ "$(cat "$E2E_DIR/GOOD.OUT")" = "$(printf 'pan > p\x85n\r')" ] ||
  { echo "FAIL: GOOD.OUT holds:"; cat -A "$E2E_DIR/GOOD.OUT"; exit 1; }
[ "$(cat "$E2E_DIR/BAD.OUT")" = "$(printf 'pan > p\xa0n\r')" ] ||
  { echo "FAIL: BAD.OUT holds:"; cat -A "$E2E_DIR/BAD.OUT"; exit 1; }
e2e_keys Space
e2e_wait_for 'EDIT OR RUN MODEL "TINY"'
e2e_quit_from_model_menu
e2e_expect_no_temporary_files
echo "1 passed, 0 failed"
