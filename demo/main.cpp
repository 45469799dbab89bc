#include <cstdio>

int main() {
  std::fputs("vxk-demo: the terminal backend is not built yet\n", stderr);
  return 1;
}
