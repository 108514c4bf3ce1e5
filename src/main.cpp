// The entry: builds the terminal backend and runs the program.
int main() { return 0; }
