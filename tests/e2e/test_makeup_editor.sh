#!/usr/bin/env bash
# The makeup editor on the demo model: the rule list, a rule opened in the rule-line editor,
# renamed from its name line and incorporated, the makeup saved under a new model name, and
# that model chosen from the catalogue with the renamed rule in its file.
KIRVO=$1
SOURCE=$2
. "$(dirname "$0")/lib.sh"

e2e_copy_demo
e2e_start
e2e_open_demo_model
e2e_keys m
e2e_wait_for "Select a rule to edit."
e2e_wait_for "a_raise"

# The letter search goes to c_to_k's neighbours; Enter opens the rule after the glide.
e2e_keys c c
e2e_keys Enter
e2e_wait_for "END C_TO_K"
e2e_wait_for "<Enter> = Incorporate"

# Space on the name line renames the rule; Enter and Y incorporate it.
e2e_keys Space
e2e_wait_for "Type the NEW rule name,"
e2e_keys "velar_fronting" Enter
e2e_wait_for "END VELAR_FRONTING"
e2e_keys Enter
e2e_wait_for "Incorporate rule, as edited,"
e2e_keys y
e2e_wait_for "Select a rule to edit."
# The highlight stays two rules above the renamed rule, which stands past the first page now:
# its initial finds it.
e2e_keys v
e2e_wait_for "velar_fronting"
e2e_expect_no "c_to_k"

# Alt+S, the Spacebar for a new name, the name. The renamed rule changed the order in memory
# too: asked about, N leaves SPANISH.ORD as it was, and it is back to the Choose Model menu.
cp "$E2E_DIR/SPANISH.ORD" "$E2E_DIR/order.before"
e2e_keys M-s
e2e_wait_for 'To save as "SPANISH.mak"'
e2e_keys Space
e2e_wait_for "Name your new model:"
e2e_keys "span2" Enter
e2e_wait_for "the Order     SPANISH.ORD"
e2e_keys n
e2e_wait_for "CHOOSE MODEL"
cmp -s "$E2E_DIR/SPANISH.ORD" "$E2E_DIR/order.before" || { echo "FAIL: order saved"; exit 1; }
rm "$E2E_DIR/order.before"
e2e_wait_for "SPAN2      .  M  .  .  ."
grep -q "^VELAR_FRONTING  " "$E2E_DIR/SPAN2.MAK" || { echo "FAIL: renamed rule not saved"; exit 1; }
grep -q "^END VELAR_FRONTING" "$E2E_DIR/SPAN2.MAK" || { echo "FAIL: END line not saved"; exit 1; }
if grep -q "C_TO_K" "$E2E_DIR/SPAN2.MAK"; then echo "FAIL: old name saved"; exit 1; fi
[ "$(grep -c '^END ' "$E2E_DIR/SPAN2.MAK")" = 28 ] || { echo "FAIL: rules lost"; exit 1; }
e2e_expect_no_temporary_files

# SPAN2 has no alphabet yet: its makeup editor says so.
e2e_keys Home Down Enter
e2e_wait_for 'EDIT OR RUN MODEL "SPAN2"'
e2e_keys m
e2e_wait_for "before you can edit Makeup."
e2e_keys Space
e2e_wait_for 'EDIT OR RUN MODEL "SPAN2"'
e2e_quit_from_model_menu
echo "1 passed, 0 failed"
