R "remark"
A:  B xor C
B:  COUNT syllabic(*)(+zz) <= x
C:  voice(q) == voice(*y)
1:  INS Q (*)
2:
END Q
R  
A: +cons(*)
1: -cons(*)
END R
"xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx"
T A: +cons(*) 1: -cons(*)