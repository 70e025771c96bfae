// The yardstick of the hand-over benchmark: a C++ program that does nothing.
int main() { return 0; }
