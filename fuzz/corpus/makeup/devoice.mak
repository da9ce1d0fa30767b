DEVOICE  
A:  B and C
B:  -syllabic(*) +voice(*) 
C:  -voice(*+1) 
1:  -voice(*) 
END DEVOICE
