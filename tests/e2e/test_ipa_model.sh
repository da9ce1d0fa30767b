#!/usr/bin/env bash
# The demo model in IPA: chosen from the menu, an Interactive run of a typed word drawn in its
# mapped characters (one of them typed as such), then a Pair Batch whose result files are
# written in UTF-8 IPA.
KIRVO=$1
SOURCE=$2
. "$(dirname "$0")/lib.sh"

cp "$SOURCE"/demo/kirvo.hlp "$SOURCE"/demo/IPA.* "$SOURCE"/demo/SPANISH.* "$E2E_DIR/"
e2e_start
e2e_wait_for "KIRVO"
e2e_keys Space
e2e_keys Space
e2e_wait_for "IPA        A  M  O  P  S"
e2e_wait_for "SPANISH    A  M  O  P  S"
e2e_keys Enter
e2e_wait_for 'EDIT OR RUN MODEL "IPA"'
e2e_expect_no "CAUTION"

# Interactive: the geminate ll becomes the palatal drawn as U+028E.
e2e_keys i
e2e_wait_for "SET OUTPUT OPTIONS (Interactive Mode)"
e2e_keys Enter
e2e_wait_for "Type input word, then press <Enter>:"
e2e_keys "kabállum"
e2e_wait_for "kabállum▒"
e2e_keys Enter
e2e_wait_for "ETYMON -->                   kabállum"
e2e_wait_for "GEM_PAL:               =>  kabáʎo"
e2e_wait_for "Spacebar = Input another word."

# A word typed with mapped characters: U+0272 and U+027E type the letters standing for them.
e2e_keys Space
e2e_wait_for "Type input word, then press <Enter>:"
e2e_keys "seɲó:ɾem"
e2e_wait_for "seɲó:ɾem▒"
e2e_keys Enter
e2e_wait_for "ETYMON -->                   seɲó:ɾem"
e2e_wait_for "FINAL_E:               =>  seɲóɾ"
e2e_keys q
e2e_wait_for 'EDIT OR RUN MODEL "IPA"'

# Pair Batch: the three known failures on the screen and in BAD.OUT, every other pair in
# GOOD.OUT, each written as its line of IPA.PAR is.
e2e_keys p
e2e_wait_for "Pair Batch run completed or interrupted."
e2e_wait_for "káttum > gáto"
expected_bad=$'konsílium > konséxo\r\nbíbere > bebéɾ\r\nkáttum > gáto\r'
[ "$(cat "$E2E_DIR/BAD.OUT")" = "$expected_bad" ] || {
  echo "FAIL: BAD.OUT"
  cat "$E2E_DIR/BAD.OUT"
  exit 1
}
expected_good=$(grep -v -e '^konsílium ' -e '^bíbere ' -e '^káttum ' "$E2E_DIR/IPA.PAR" | sed 's/ / > /')
[ "$(cat "$E2E_DIR/GOOD.OUT")" = "$expected_good" ] || {
  echo "FAIL: GOOD.OUT"
  diff <(echo "$expected_good") "$E2E_DIR/GOOD.OUT" || true
  exit 1
}
grep -q $'^térram > tjéra\r$' "$E2E_DIR/GOOD.OUT" || { echo "FAIL: the trill"; exit 1; }
e2e_keys Space
e2e_wait_for "Rule Trace        Okay"
e2e_quit_from_model_menu
echo "1 passed, 0 failed"
