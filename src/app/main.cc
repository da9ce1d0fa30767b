// Placeholder until the shell lands: the program is built from the start so CI builds it.
int main() { return 0; }
