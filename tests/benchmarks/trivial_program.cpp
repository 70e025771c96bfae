// A reference beside the hand-over's floor: a program that does nothing, linked statically.
int main() { return 0; }
