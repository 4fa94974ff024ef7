// The floor of a process start: an empty program, linked statically.
int main() {
  return 0;
}
