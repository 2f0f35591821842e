/*
 * Writes each message as one prefixed line on stderr. The line is built outside the lock, so only
 * the single fwrite is serialised and lines from different threads do not interleave.
 */
#include "util/log.hpp"

#include <cstdio>
#include <mutex>
#include <string>

namespace fenruda::log {
namespace {

void write(std::string_view level, std::string_view message) {
  static std::mutex mutex;
  std::string line = "fenruda: ";
  line.append(level).append(message).push_back('\n');
  const std::lock_guard lock(mutex);
  std::fwrite(line.data(), 1, line.size(), stderr);
}

}  // namespace

void info(std::string_view message) {
  write("", message);
}
void warn(std::string_view message) {
  write("warning: ", message);
}

}  // namespace fenruda::log
