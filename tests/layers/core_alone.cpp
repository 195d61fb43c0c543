// Links every object of the core library with nothing above it: a call from core into a
// feature, the scene or the app leaves a symbol undefined and this program does not link.
int main() { return 0; }
