A_RAISE  
A:  +syllabic(*) +low(*) -cons(*+1) -syllabic(*+1) +high(*+1) -back(*+1) 
1:  -low(*) -back(*) 
END A_RAISE

BETACISM  
A:  +obstr(*) +cont(*) +voice(*) -coronal(*) +anterior(*) -strident(*) 
1:  INSERT  b  (*) 
END BETACISM

CL_INIT  
A:  B and C
B:  COUNT +segment(1)(*) = 1
C:  +obstr(*) -voice(*) -coronal(*) -obstr(*+1) +coronal(*+1) -cont(*+1) -nasal(*+1) 
1:  DELETE (*) 
2:  +high(*) 
END CL_INIT

DEGEM  
A:  B and C
B:  all(*) = all(*+1) 
C:  D or E
D:  -cont(*) 
E:  +obstr(*) 
1:  DELETE (*+1) 
END DEGEM

DIPHTHONG  
A:  B and C
B:  +syllabic(*) +stress(*) -long(*) -high(*) -low(*) 
C:  D or E
D:  -high(*+1) 
E:  +back(*+1) 
1:  INSERT  y  (*-1) 
2:  back(*) = back(*+1) 
3:  round(*) = round(*+1) 
4:  -back(*+1) -round(*+1) 
END DIPHTHONG

FINAL_E  
A:  B and C
B:  COUNT +segment(*)(-1) = 1
C:  +syllabic(*) -back(*) -high(*) -low(*) -stress(*) +coronal(*-1) +anterior(*-1) -high(*-1) +syllabic(*-2) 
1:  DELETE (*) 
END FINAL_E

FINAL_M  
A:  B and C
B:  COUNT +segment(*)(-1) = 1
C:  +nasal(*) -coronal(*) +anterior(*) 
1:  DELETE (*) 
END FINAL_M

F_TO_H  
A:  B and C
B:  COUNT +segment(1)(*) = 1
C:  D and E
D:  +obstr(*) +strident(*) -voice(*) -coronal(*) -cons(*+1) 
E:  F or G
F:  +syllabic(*+1) 
G:  -round(*+1) 
1:  -obstr(*) -anterior(*) +distrib(*) -strident(*) -tense(*) 
END F_TO_H

GEM_PAL  
A:  B and C
B:  -syllabic(*) -obstr(*) +coronal(*) -cont(*) 
C:  all(*) = all(*+1) 
1:  DELETE (*+1) 
2:  +high(*) 
3:  anterior(*)  \= nasal(*) 
END GEM_PAL

H_LOSS  
A:  -syllabic(*) -obstr(*) +cont(*) -voice(*) 
1:  DELETE (*) 
END H_LOSS

KL_PAL  
A:  +obstr(*) +high(*) +back(*) -cont(*) +syllabic(*-1) -obstr(*+1) +coronal(*+1) -cont(*+1) -nasal(*+1) -high(*+1) 
1:  DELETE (*) 
2:  +high(*) 
END KL_PAL

KT_YOD  
A:  +obstr(*) +high(*) +back(*) -cont(*) -voice(*) +coronal(*+1) +anterior(*+1) -cont(*+1) -voice(*+1) -strident(*+1) 
1:  -cons(*) -obstr(*) -back(*) +cont(*) +delrel(*) +voice(*) 
END KT_YOD

LATIN_LENGTH  
A:  +syllabic(*) +long(*+1) -syllabic(*+1) 
1:  +long(*) 
2:  DELETE (*+1) 
END LATIN_LENGTH

LATIN_R  
A:  -syllabic(*) -obstr(*) +cont(*) +coronal(*) -nasal(*) +tense(*) 
1:  -tense(*) 
END LATIN_R

LENITION  
A:  +obstr(*) -voice(*) -cont(*) -delrel(*) +syllabic(*-1) -obstr(*+1) -nasal(*+1) 
1:  +voice(*) -tense(*) 
END LENITION

LL_X  
A:  -syllabic(*) -obstr(*) +high(*) +coronal(*) -nasal(*) 
1:  INSERT  x  (*) 
END LL_X

LONG_LOSS  
A:  +long(*) 
1:  -long(*) 
END LONG_LOSS

LY_PAL  
A:  -syllabic(*) -obstr(*) +coronal(*) -cont(*) -cons(*+1) -syllabic(*+1) +high(*+1) -back(*+1) 
1:  DELETE (*+1) 
2:  +high(*) 
3:  anterior(*)  \= nasal(*) 
END LY_PAL

NS_S  
A:  +nasal(*) +coronal(*) +anterior(*) +strident(*+1) +cont(*+1) -voice(*+1) 
1:  DELETE (*) 
END NS_S

PALATAL_K  
A:  +obstr(*) +high(*) +back(*) -voice(*) -cont(*) +syllabic(*+1) -back(*+1) 
1:  -high(*) -back(*) +coronal(*) +anterior(*) -distrib(*) +cont(*) +delrel(*) 
END PALATAL_K

PROSTHESIS  
A:  B and C
B:  COUNT +segment(1)(*) = 1
C:  +strident(*) +coronal(*) +anterior(*) +cont(*) -voice(*) -syllabic(*+1) 
1:  INSERT  e  (*-1) 
END PROSTHESIS

SYNCOPE  
A:  +syllabic(*) +high(*) +back(*) -long(*) -stress(*) -syllabic(*-1) +stress(*-2) -obstr(*+1) +coronal(*+1) -cont(*+1) -nasal(*+1) +syllabic(*+2) 
1:  DELETE (*) 
END SYNCOPE

TRILL_GEM  
A:  B and C
B:  -syllabic(*) -obstr(*) +cont(*) +coronal(*) -nasal(*) 
C:  all(*) = all(*+1) 
1:  DELETE (*+1) 
2:  +tense(*) 
END TRILL_GEM

TRILL_INIT  
A:  B and C
B:  COUNT +segment(1)(*) = 1
C:  -syllabic(*) -obstr(*) +cont(*) +coronal(*) -nasal(*) 
1:  +tense(*) 
END TRILL_INIT

VOWEL_LOWER  
A:  +syllabic(*) +high(*) -long(*) 
1:  -high(*) 
END VOWEL_LOWER

YOD  
A:  +syllabic(*) -stress(*) -long(*) -back(*) -low(*) +syllabic(*+1) 
1:  -syllabic(*) +high(*) 
END YOD

YT_CH  
A:  -cons(*) -syllabic(*) +high(*) -back(*) +coronal(*+1) +anterior(*+1) -cont(*+1) -voice(*+1) -strident(*+1) 
1:  DELETE (*) 
2:  +high(*) -anterior(*) +delrel(*) +strident(*) 
END YT_CH
