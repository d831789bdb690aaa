#include <iostream>

#include "app/cli.h"

int main(int argc, char** argv) {
  // Reports and dumps of a whole league are many lines: they go out through one large buffer.
  std::ios::sync_with_stdio(false);
  static char buffer[1 << 16];
  std::cout.rdbuf()->pubsetbuf(buffer, sizeof buffer);
  return teebrook::runCli(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr);
}
