#!/usr/bin/env bash
# The alphabet editor on the demo model: a letter inserted through the letter-like picker,
# given a Core Value of its own, the alphabet saved under the model's name; the model chosen
# again shows the letter, and a Pair Batch over a word with it judges the pair right.
KIRVO=$1
SOURCE=$2
. "$(dirname "$0")/lib.sh"

e2e_copy_demo
# In code page 437: "pà:nem pàn", the demo's "pá:nem pan" with the new letter, and
# "pá:nem pàn", which must not pass for it.
printf 'p\x85:nem p\x85n\r\np\xa0:nem p\x85n\r\n' > "$E2E_DIR/SPANISH.PAR"
e2e_start
e2e_open_demo_model
e2e_keys a
e2e_wait_for "cons     =====+++++++"

# From the first feature name to the letter row, on "á": Ins, LETTER-LIKE, A, Right twice.
e2e_keys Right PgUp Right
e2e_keys IC
e2e_wait_for "KIND OF CHARACTER"
e2e_keys Enter
e2e_wait_for "PRESS A LETTER KEY (A-Z),"
e2e_keys a
e2e_wait_for "a á à â ä å æ ª A Ä Å Æ α @"
e2e_wait_for "ALREADY IN USE!"
e2e_keys Right Right
e2e_wait_gone "ALREADY IN USE!"
e2e_keys Enter
e2e_wait_for "SPANISH  aáàâæ@b"

# à copies the values of á, the stressed a, until a Core Value sets it apart; no caution.
e2e_tell_a_grave_apart_and_save SPANISH
head -c 80 "$E2E_DIR/SPANISH.ALF" | grep -q "$(printf 'a\xa0\x85')" ||
  { echo "FAIL: the letter row of SPANISH.ALF lacks the new letter"; exit 1; }
e2e_expect_no_temporary_files

# The model chosen again: the letter is there.
e2e_keys Escape
e2e_wait_for "CHOOSE MODEL"
e2e_keys Enter
e2e_wait_for 'EDIT OR RUN MODEL "SPANISH"'
e2e_keys a
e2e_wait_for "SPANISH  aáàâæ@b"
e2e_keys Escape
e2e_wait_for "<Esc>:  Quit without saving."
e2e_keys Escape
e2e_wait_for 'EDIT OR RUN MODEL "SPANISH"'

# A Pair Batch: the pair with à derived like "pá:nem" and judged right, the other wrong.
e2e_keys p
e2e_wait_for "Pair Batch"
for _ in $(seq 1 200); do [ -s "$E2E_DIR/GOOD.OUT" ] && break; sleep 0.05; done
for _ in $(seq 1 200); do [ -s "$E2E_DIR/BAD.OUT" ] && break; sleep 0.05; done
grep -q "$(printf 'p\x85:nem')" "$E2E_DIR/GOOD.OUT" ||
  { echo "FAIL: the pair with the new letter was not judged right"; e2e_screen; exit 1; }
grep -q "$(printf 'p\xa0:nem')" "$E2E_DIR/BAD.OUT" ||
  { echo "FAIL: á was taken for the new letter"; e2e_screen; exit 1; }
echo "1 passed, 0 failed"
