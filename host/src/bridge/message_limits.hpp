#pragma once

#include <cstddef>
#include <string>

namespace fenruda::bridge {

inline constexpr std::size_t kMiB = std::size_t{1024} * 1024;

// What one page request may be. Checked while the request is read, before any
// command sees it: a request nested absurdly deep or too large to hold is
// answered with an error instead of stalling or exhausting the host. The page
// checks the same before it sends (core/platform/messageLimits.ts).
struct MessageLimits {
  // No command takes more than a few levels.
  int max_depth = 64;
  // The largest request carries a backup's text, at most 512 MiB (what an
  // import accepts), plus its envelope. Counted as the bytes of every text,
  // names included, and one for each other value: about its size as JSON.
  std::size_t max_bytes = 513 * kMiB;
};

inline std::string too_deep_message(const MessageLimits& limits) {
  return "the request is nested deeper than " + std::to_string(limits.max_depth) + " levels";
}

inline std::string too_large_message(const MessageLimits& limits) {
  return "the request is larger than " + std::to_string(limits.max_bytes / kMiB) + " MiB";
}

}  // namespace fenruda::bridge
