#!/usr/bin/env bash
# A rule written with the keys alone: from a new rule's template to
#   A: B and C / B: +syllabic(*) / C: COUNT +segment(*)(-1) = 1 / 1: DELETE (*)
# through a branch, the feature list, a line kind by its letter, a location's types, typed
# signs and digits; a line read in prose; incorporated, saved, and found so in the file.
KIRVO=$1
SOURCE=$2
. "$(dirname "$0")/lib.sh"

e2e_copy_demo
e2e_start
e2e_open_demo_model
e2e_keys m
e2e_wait_for "Select a rule to edit."
e2e_keys IC
e2e_wait_for "Type the NEW rule name,"
e2e_keys "test_rule" Enter
e2e_wait_for "END TEST_RULE"
e2e_wait_for "A:  +cons(*)"

# Insert on line A's label: A becomes "B and C" over two copies of its line.
e2e_keys Down IC
e2e_wait_for "A:  B and C"
e2e_wait_for "C:  +cons(*)"

# B's feature from the list.
e2e_keys PgUp Down Down Right Right Tab
e2e_wait_for "to choose feature from list."
e2e_keys Down Enter
e2e_wait_for "B:  +syllabic(*)"

# C becomes a Count-type line by its letter; its feature from the list, its TO location from
# relative through search to word position, a minus, and the count typed.
e2e_keys Down Home c
e2e_wait_for "C:  COUNT +cons (*) (*) = 0"
e2e_keys Right Right Right Tab
e2e_wait_for "to choose feature from list."
e2e_keys Up Up Enter
e2e_wait_for "C:  COUNT +segment (*) (*) = 0"
e2e_keys Right Right Tab
e2e_wait_for "(+cons) = 0"
e2e_keys Tab -
e2e_wait_for "C:  COUNT +segment (*) (-1) = 0"
e2e_keys Right Right 1
e2e_wait_for "C:  COUNT +segment (*) (-1) = 1"

# THEN-line 1 becomes DELETE by its letter.
e2e_keys Down Home d
e2e_wait_for "1:  DELETE (*)"

# C's reading in plain English; any key goes back to the rule.
e2e_keys Up Home Space
e2e_wait_for 'PROSE "TRANSLATION" OF HIGHLIGHTED LINE:'
e2e_wait_for "word-final segment"
e2e_keys Down
e2e_wait_for "<Enter> = Incorporate"
e2e_expect_no "PROSE"

e2e_keys Enter
e2e_wait_for "Incorporate rule, as edited,"
e2e_keys y
e2e_wait_for "Select a rule to edit."
# The highlight stays on the first rule; the new one stands past the first page.
e2e_keys t
e2e_wait_for "test_rule"
e2e_keys M-s
e2e_wait_for 'To save as "SPANISH.mak"'
e2e_keys Enter
e2e_wait_for "CHOOSE MODEL"

expected=$(printf 'TEST_RULE  \r\nA:  B and C\r\nB:  +syllabic(*) \r\nC:  COUNT +segment(*)(-1) = 1\r\n1:  DELETE (*) \r\nEND TEST_RULE\r\n')
got=$(grep -A5 '^TEST_RULE' "$E2E_DIR/SPANISH.MAK")
[ "$got" = "$expected" ] || { echo "FAIL: SPANISH.MAK holds:"; echo "$got" | cat -A; exit 1; }
[ "$(grep -c '^END ' "$E2E_DIR/SPANISH.MAK")" = 29 ] || { echo "FAIL: rules lost"; exit 1; }
e2e_keys Escape
status=$(e2e_wait_exit)
[ "$status" = 0 ] || { echo "FAIL: exit status $status"; exit 1; }
echo "1 passed, 0 failed"
