devoice
a: b & c
b: count -segment(*-1)(+syllabic) < 3
c: +voice(*)
300: ins  I (2)
end devoice