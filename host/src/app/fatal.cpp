/*
 * Writes one "fenruda: " line to stderr, flushes it, then exits with failure status.
 */
#include "app/fatal.hpp"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace fenruda::app {

void fatal(std::string_view message) {
  const std::string line = "fenruda: " + std::string(message) + "\n";
  std::fwrite(line.data(), 1, line.size(), stderr);
  std::fflush(stderr);
  std::exit(EXIT_FAILURE);
}

}  // namespace fenruda::app
