R  
A:  B or C
B:  COUNT +syllabic(*+1)(-1) > 1
C:  D and E
D:  voice(*)  \= voice(*+1) 
E:  COUNT +segment(*)(+syllabic) = 0
1:  INSERT  e  (*+1) 
2:  DELETE (*) 
3:  SWAP (*) (*+1) 
4:  all(*) = all(*-1) 
5:  +mark(3) -cons(-1) 
END R

S  
A:  +cons(*) 
1:  -cons(*) 
END S
