#include <cstdio>

int main() {
  std::puts("vemko");
  return 0;
}
