#include <iostream>

#include "app/cli.h"

int main(int argc, char** argv) {
  // Reports and dumps of a whole league are many lines: they go out through one large buffer.
  std::ios::sync_with_stdio(false);
  static char buffer[1 << 16];
  std::cout.rdbuf()->pubsetbuf(buffer, sizeof buffer);
  int status = teebrook::runCli(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr);
  // Output that could not be written (a full disk, a closed pipe) is a failure, not a success.
  if (!std::cout.flush()) {
    std::cerr << "teebrook-cli: the output could not be written\n";
    if (status == 0) status = 1;
  }
  return status;
}
